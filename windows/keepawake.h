// SPDX-License-Identifier: GPL-3.0-or-later
// "Opciones → Mantener la pantalla encendida" (checked at first, kept
// between runs): while it is checked, the screen is kept awake while a clock
// of the game runs (screensaverguard.h), and let go at a pause, a fallen
// flag, the end of a game and when the program is left. Unchecking it lets
// go at once; checking it holds at once if a clock runs. It follows the
// game's run state and never acts on the game.
#pragma once

#include <QObject>

class Game;
class QAction;
class ScreenSaverGuard;

class KeepAwake : public QObject
{
    Q_OBJECT

public:
    // The guard becomes a child of this object.
    KeepAwake(const Game &game, QAction *option, ScreenSaverGuard *guard, QObject *parent);

    ScreenSaverGuard *guard() const { return m_guard; }

private:
    void follow();

    const Game &m_game;
    QAction *m_option;
    ScreenSaverGuard *m_guard;
};
