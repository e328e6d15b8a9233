// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of whatever delivers its ticks.
//
// - runDueTicks(): before a press, a pause, an undo or an adjustment acts,
//   every tick due by now, of both clocks, is run through Game::tick, so the
//   action is charged to the hundredth it arrived in.
// - aimAt(side, ticks): the clock of `side` runs (0: none) and its
//   `ticks`-th tick from now decides something (a flag, a warning, a period;
//   0: nothing ahead); the deliverer wakes for that tick even while it
//   delivers ticks a frame at a time.
//
// The game works without one (a null pacing): its own tests call tick()
// themselves.
#pragma once

class Pacing
{
public:
    virtual ~Pacing() = default;

    virtual void runDueTicks() = 0;
    virtual void aimAt(int side, int ticks) = 0;

protected:
    Pacing() = default;
    Pacing(const Pacing &) = default;
    Pacing &operator=(const Pacing &) = default;
};
