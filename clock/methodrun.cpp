// SPDX-License-Identifier: GPL-3.0-or-later
#include "methodrun.h"

#include "move.h"
#include "progress.h"
#include "steps.h"
#include "tick.h"
#include "timingmethod.h"

#include <algorithm>

namespace {

// Runs the timing methods inside a game: it calls the rules for a tick, a completed move, a set-up
// or an adjustment, then copies their result to the clock's counters. The rules work on each
// player's PlayerTiming; the shown time, the delay and the low-time flags in the state are derived
// from it, so showTiming has to follow each change of the timing and isLow has to come after that.
// setUpTiming comes first in a game, as ticks and presses carry on from the timing it starts.
// Players are 1 and 2, the arrays 0 and 1, so n - 1 is the player's own place and 2 - n the
// opponent's.
PlayerTiming &timingOf(ClockState &state, int n)
{
    return state.game.timing[std::size_t(n - 1)];
}

// The clock's counters show what the player's timing shows.
void showTiming(ClockState &state, int n)
{
    setHundredthsLeft(state, n, shownHundredths(timingOf(state, n)));
}

void newTime(MoveResult &result, int n)
{
    (n == 1 ? result.newTime1 : result.newTime2) = true;
}

// Count-up has no low time, and in overtime the period's own countdown takes over, so both are
// left out.
bool lowTimeCounts(const ClockState &state, int n)
{
    return state.method.overtime != Overtime::CountUp && !state.game.timing[std::size_t(n - 1)].inOvertime;
}

} // namespace

bool usesTimingMethod(const ClockState &state)
{
    const TimingMethod &m = state.method;
    return m.overtime != Overtime::None
        || std::any_of(m.stageTiming.begin(), m.stageTiming.end(),
                       [](const StageTiming &t) { return t.mode != StageMode::None; });
}

TickResult methodTick(ClockState &state, int n)
{
    GameProgress &g = state.game;
    // These two marks describe one tick only; left standing, they would report the same warning or
    // used-up period again at the next tick.
    g.wentLowSide = 0;
    g.periodUsedUpSide = 0;
    ++g.moveTicks[std::size_t(n - 1)];
    ++g.ticksSincePress;
    PlayerTiming &running = timingOf(state, n);
    // Kept before onTick, which works on the same object through the reference; the step into
    // overtime shows only by comparing the two.
    const bool wasInOvertime = running.inOvertime;
    const TickOutcome outcome = onTick(state.method, running, timingOf(state, 3 - n));
    g.delayLeft[std::size_t(n - 1)] = running.delayLeft;
    showTiming(state, n);
    // Under the hourglass a tick changes the opponent's time too. Once that time is no longer low,
    // its warning is armed again.
    if (state.method.overtime == Overtime::Hourglass) {
        showTiming(state, 3 - n);
        if (!isLow(state, 3 - n))
            g.lowWarned[std::size_t(2 - n)] = false;
    }
    switch (outcome.kind) {
    case TickKind::Delayed:
        return TickResult::Delayed;
    case TickKind::FlagFell:
        state.player(n).caida = 1;
        return TickResult::FlagFell;
    case TickKind::CountUpStopped:
        return TickResult::CountUpStopped;
    case TickKind::Counted:
        break;
    }
    // The move being thought about, one more than those completed: during a player's 13th move,
    // moves is 12 and the event is filed under 13.
    const int moveNumber = g.moves[std::size_t(n - 1)] + 1;
    // At most one of these applies to a tick: a used-up period comes before the entry into
    // overtime, and low time is looked at only when neither happened.
    if (outcome.periodUsedUp) {
        g.periodUsedUpSide = n;
        recordEvent(state, RecordEvent::PeriodUsedUp, n, moveNumber, 0);
    } else if (!wasInOvertime && running.inOvertime) {
        recordEvent(state, RecordEvent::PeriodStarted, n, moveNumber, 0);
    } else if (lowTimeCounts(state, n)) {
        noteCountedTick(state, n);
    }
    return TickResult::Counted;
}

void finishMethodStep(ClockState &state, const StepStart &step, MoveResult &result)
{
    GameProgress &g = state.game;
    const int n = step.n;
    const std::size_t mover = std::size_t(n - 1);
    const std::size_t opponent = std::size_t(2 - n);
    // Read here because the counter is set to zero further down, and both the rules and the record
    // need the ticks this move took.
    const int used = g.moveTicks[mover];
    const int moveNumber = step.starting ? 0 : g.moves[mover] + 1;
    const int before = hundredthsLeft(state, n);

    // A copy, not a reference: onMoveCompleted changes the timing, and the Canadian test below
    // needs the moves left before this press.
    const PlayerTiming timingBefore = timingOf(state, n);
    const MoveOutcome outcome = onMoveCompleted(state.method, timingOf(state, n), used, moveNumber);
    showTiming(state, n);
    if (hundredthsLeft(state, n) != before)
        newTime(result, n);
    if (!step.starting) {
        g.moves[mover] = moveNumber;
        // A period given back is the period's own column, not a credit.
        const Overtime overtime = state.method.overtime;
        const bool periods = overtime == Overtime::ByoYomi || overtime == Overtime::Canadian;
        recordMove(state, RecordEvent::Move, n, moveNumber, used, periods ? 0 : outcome.credit);
        // The press that makes the last move of a Canadian period opens the next one. With
        // movesLeft 1 before it, a PeriodStarted row follows the move, with the time that was left
        // in the old period.
        if (overtime == Overtime::Canadian && timingBefore.inOvertime && timingBefore.movesLeft <= 1)
            recordEvent(state, RecordEvent::PeriodStarted, n, moveNumber, before);
    } else {
        // The starting press makes no row; it only notes the time the first move is reckoned from.
        g.recordedLeft[mover] = hundredthsLeft(state, n);
    }

    // The mover's move is over; the opponent's begins, unless it was already running.
    g.moveTicks[mover] = 0;
    g.delayLeft[mover] = 0;
    // If the opponent's clock was already running, its move has begun, and its ticks and delay
    // must not be reset.
    if (!step.opponentRunning) {
        g.moveTicks[opponent] = 0;
        PlayerTiming &next = timingOf(state, 3 - n);
        onMoveStarted(state.method, next, g.moves[opponent]);
        g.delayLeft[opponent] = next.delayLeft;
    }
    if (!isLow(state, n))
        g.lowWarned[mover] = false;
}

void setUpTiming(ClockState &state)
{
    GameProgress &g = state.game;
    const bool countUp = state.method.overtime == Overtime::CountUp;
    for (int n : {1, 2}) {
        g.timing[std::size_t(n - 1)] = startTiming(state.method, hundredthsLeft(state, n));
        showTiming(state, n);
        if (countUp)
            g.lowThreshold[std::size_t(n - 1)] = 0;
        // A clock set up already low counts as warned, so the warning isn't given for it at the
        // first tick.
        g.lowWarned[std::size_t(n - 1)] = isLow(state, n);
    }
}

void adjustTiming(ClockState &state, int left1, int left2)
{
    const int left[2] = {left1, left2};
    for (int n : {1, 2}) {
        PlayerTiming &p = timingOf(state, n);
        // The shown time is applied before the periods or moves left, and the clock is shown again
        // after both, since either may alter what it shows.
        applyShownTime(state.method, p, hundredthsLeft(state, n));
        if (left[n - 1] > 0)
            applyOvertimeAdjustment(state.method, p, left[n - 1]);
        showTiming(state, n);
        state.game.lowWarned[std::size_t(n - 1)] = isLow(state, n);
    }
}

QString overtimeStatus(const ClockState &state)
{
    // Any turn other than 2, including 0 before the start, gives player 1.
    const int n = state.turno == 2 ? 2 : 1;
    return overtimeText(state.method, state.game.timing[std::size_t(n - 1)]);
}
