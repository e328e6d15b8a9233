// SPDX-License-Identifier: GPL-3.0-or-later
// A real game played move by move for the live feed's tests: set up on a
// time and an increment, started by player 1's press (player 2 has White),
// each move its clock's ticks and then its player's press.
#pragma once

#include "game.h"

namespace feedgame {

inline void setUp(Game &game, int seconds, int increment)
{
    GameSetup setup;
    const StartingTime time{std::uint8_t(seconds / 60), std::int8_t(seconds % 60)};
    setup.setup.time1 = setup.setup.time2 = time;
    setup.setup.increment = increment;
    setup.setup.incrementOn = increment > 0;
    const QString minutes = QString::number(seconds / 60), secs = QString::number(seconds % 60);
    game.setConfiguredTimes({minutes, secs, minutes, secs});
    game.applyConfiguration(setup);
}

// The running clock counts `ticks` hundredths and its player presses.
inline void move(Game &game, int ticks)
{
    const int side = game.runningSide();
    for (int t = 0; t < ticks; ++t)
        game.tick(side);
    game.pressButton(side);
}

} // namespace feedgame
