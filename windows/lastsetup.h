// SPDX-License-Identifier: GPL-3.0-or-later
// "Opciones → Controles habituales → Última configuración": the last set-up
// applied (names, times, increment, the time control and its options, the
// input mode, the players' keys, the external buttons' port), kept between
// runs beside the own controls (savedpresets.h) and written each time the
// configuration's OK sets a game up. The item fills the configuration as a
// preset does and asks for it to be opened (configurationWanted); OK
// applies it. Its keys come with it: in the keys' input mode they are in
// force at once, and the key window is not opened.
//
// "Empezar con la última configuración", a checkable item after it (off
// until the player turns it on, kept between runs): at start-up, when no
// game left in progress was taken up, the last set-up is applied as the
// configuration's OK would apply it. Off, the start-up is unchanged.
#pragma once

#include <QObject>

class Game;
class QAction;
class QMenu;
class SetUpFields;

class LastSetUp : public QObject
{
    Q_OBJECT

public:
    // Adds the item to menu ("Controles habituales"), which owns it.
    LastSetUp(Game &game, SetUpFields &fields, QMenu *menu);

    void lastSetUpChosen();
    // The start-up's part: the last set-up applied when the option is on and
    // the game has not started (no game left in progress was taken up).
    void applyAtStart();

Q_SIGNALS:
    // The configuration, filled with the last set-up, is to be opened.
    void configurationWanted();

private:
    void remember();

    Game &m_game;
    SetUpFields &m_fields;
    QAction *m_item = nullptr;
    QAction *m_atStart = nullptr;
};
