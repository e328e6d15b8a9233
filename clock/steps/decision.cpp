// SPDX-License-Identifier: GPL-3.0-or-later
#include "decision.h"

#include "progress.h"
#include "tick.h"

// Finds how soon a clock's tick will matter by playing ticks ahead on a copy of the state and
// counting them. This overload works out the timing method once and hands it to the other, whose
// loop reuses it.
int ticksToDecision(const ClockState &state, int n, int horizon)
{
    return ticksToDecision(state, n, methodInForce(state), horizon);
}

int ticksToDecision(const ClockState &state, int n, const TimingMethod &method, int horizon)
{
    ClockState copy = state;
    // The ticks touch neither the presses kept for undo nor the record.
    copy.presses.clear();
    copy.record.clear();
    // Refers into the copy, so periodsLeft follows each tick played.
    const PlayerTiming &timing = copy.game.timing[std::size_t(n - 1)];
    // The tick numbered horizon is not played: with 6000, at most 5999 are tried.
    for (int ticks = 1; ticks < horizon; ++ticks) {
        const int periodsBefore = timing.periodsLeft;
        // Taken before the tick because countdownSecond needs the earlier time.
        const int before = hundredthsLeft(copy, n);
        const TickResult result = tick(copy, n, method);
        if (result == TickResult::FlagFell || result == TickResult::CountUpStopped)
            return ticks;
        if (result == TickResult::Counted && (tickWentLow(copy, n) || countdownSecond(copy, n, before) != 0))
            return ticks;
        if (result == TickResult::Delayed && delayLeft(copy, n) == 0)
            return ticks;
        if (timing.periodsLeft != periodsBefore)
            return ticks;
    }
    return horizon;
}
