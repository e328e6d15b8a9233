// SPDX-License-Identifier: GPL-3.0-or-later
// The next tick of a running clock that decides something, so that the tick
// source can wake the window for it rather than for every hundredth.
//
// Contract:
// - A tick decides when it makes the game do more than show the clock: the
//   flag falls (the tick that reaches 0, the end of the last byo-yomi or of
//   a Canadian period), count-up reaches 255:59.99, the low-time warning
//   sounds (tickWentLow), one of the last ten seconds is counted aloud
//   (countdownSecond), a byo-yomi period ends (the periods left change), or
//   a simple delay is over (its last tick: the status line drops it).
// - ticksToDecision counts the ticks of player n's clock from the state as
//   it stands: 1 means the next tick decides. It looks no further than
//   `horizon` ticks and answers `horizon` when none of them decides; a tick
//   source that wakes then asks again, which costs one wake per horizon.
// - It plays the ticks on a copy through the same tick() the game runs, so
//   each rule keeps its one home.
#pragma once

#include "clockstate.h"
#include "setup.h"

// A minute of ticks.
inline constexpr int kDecisionHorizon = 6000;

int ticksToDecision(const ClockState &state, int n, int horizon = kDecisionHorizon);
// The same with the timing method in force (setup.h's methodInForce) as
// worked out already: it is not worked out again for every tick played.
int ticksToDecision(const ClockState &state, int n, const TimingMethod &method, int horizon = kDecisionHorizon);
