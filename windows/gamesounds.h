// SPDX-License-Identifier: GPL-3.0-or-later
// "Opciones → Sonidos": each of the clock's sounds on its own, kept between
// runs: the flag, the low-time warning, the last seconds, a period used up
// (all on at first) and a short click on each press (off at first), which
// this follower of the game plays. "Sonido" stays the switch of them all
// (sound.h): a sound plays only while both are on.
#pragma once

#include <QObject>

class Game;
class QMenu;

class GameSounds : public QObject
{
    Q_OBJECT

public:
    // Fills menu with one checkable item per sound.
    GameSounds(const Game &game, QMenu *menu, QObject *parent);
};
