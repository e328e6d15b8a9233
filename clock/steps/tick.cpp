// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick.h"

#include "progress.h"
#include "setup.h"
#include "timetext.h"
#include "timingmethod.h"

#include <QCoreApplication>

namespace {

// After a counted tick of player n: the low-time crossing, reported once.
void noteCountedTick(ClockState &state, int n)
{
    GameProgress &g = state.game;
    if (!isLow(state, n)) {
        // Being at or above the threshold again arms the warning for the next crossing.
        g.lowWarned[n - 1] = false;
    } else if (!g.lowWarned[n - 1]) {
        g.lowWarned[n - 1] = true;
        g.wentLowSide = n;
    }
}

} // namespace

TickResult tick(ClockState &state, int n)
{
    return tick(state, n, methodInForce(state));
}

// Runs one tick in a fixed order: clear the last tick's reports, count the tick, let onTick change
// the timings, copy the result to the clocks, then record a period change or check for low time.
// Delayed, fallen and stopped ticks return before that last step.
TickResult tick(ClockState &state, int n, const TimingMethod &method)
{
    GameProgress &g = state.game;
    g.wentLowSide = 0;
    g.periodUsedUpSide = 0;
    // Counted before the delay is known, so waited ticks are included; undoLastPress charges
    // ticksSincePress through tick, where the delay can absorb them again.
    ++g.moveTicks[std::size_t(n - 1)];
    ++g.ticksSincePress;

    PlayerTiming &running = g.timing[std::size_t(n - 1)];
    // 2 - n is the opponent's index: 1 for player 1, 0 for player 2.
    PlayerTiming &waiting = g.timing[std::size_t(2 - n)];
    takeShownTime(running, hundredthsLeft(state, n));
    takeShownTime(waiting, hundredthsLeft(state, 3 - n));
    // Saved now because running is a reference and onTick may change it; the start of the first
    // period is detected from the difference.
    const bool wasInOvertime = running.inOvertime;
    const TickOutcome outcome = onTick(method, running, waiting);
    if (outcome.kind == TickKind::Delayed)
        return TickResult::Delayed;
    setHundredthsLeft(state, n, shownHundredths(running));
    // In an hourglass the waiting clock changes too. noteCountedTick looks at side n alone, so the
    // opponent's warning is armed again here.
    if (method.overtime == Overtime::Hourglass) {
        setHundredthsLeft(state, 3 - n, shownHundredths(waiting));
        if (!isLow(state, 3 - n))
            g.lowWarned[std::size_t(2 - n)] = false;
    }
    switch (outcome.kind) {
    case TickKind::FlagFell:
        state.player(n).caida = 1;
        return TickResult::FlagFell;
    case TickKind::CountUpStopped:
        return TickResult::CountUpStopped;
    case TickKind::Delayed:
    case TickKind::Counted:
        break;
    }

    // The move under way is not in moves yet, hence the 1.
    const int moveNumber = g.moves[std::size_t(n - 1)] + 1;
    if (outcome.periodUsedUp) {
        g.periodUsedUpSide = n;
        // The time before is 0 because the old period ran out, so a new one of 3000 hundredths is
        // recorded as 3000 added.
        recordEvent(state, RecordEvent::PeriodUsedUp, n, moveNumber, 0);
    } else if (!wasInOvertime && running.inOvertime) {
        recordEvent(state, RecordEvent::PeriodStarted, n, moveNumber, 0);
    } else if (method.overtime != Overtime::CountUp && !running.inOvertime) {
        // In a period the last ten seconds are counted instead (progress.h).
        noteCountedTick(state, n);
    }
    return TickResult::Counted;
}

QString winnerMessage(int fallenSide)
{
    return fallenSide == 1 ? QCoreApplication::translate("Game", "El jugador 2 ha vencido")
                           : QCoreApplication::translate("Game", "El jugador 1 ha vencido");
}

FlagFallReset resetAfterFlagFall(ClockState &state, int n, const ConfiguredTimes &texts)
{
    state.player(n).caida = 0;
    // Set before startNewGame, which would otherwise empty the record.
    state.recordOfFinishedGame = true;

    const std::optional<StartingTime> time1 = readStartingTime(texts.minutos1, texts.segundos1);
    const std::optional<StartingTime> time2 = readStartingTime(texts.minutos2, texts.segundos2);
    // One unreadable text rejects both, so the clocks never mix configured and last applied times.
    if (time1 && time2) {
        state.setTime(1, *time1);
        state.setTime(2, *time2);
        startNewGame(state);
        return {texts.minutos1 + u':' + texts.segundos1, texts.minutos2 + u':' + texts.segundos2, false};
    }

    state.setTime(1, state.aplicado1);
    state.setTime(2, state.aplicado2);
    startNewGame(state);
    return {clockText(state.aplicado1), clockText(state.aplicado2), true};
}

void stopAfterFlagFall(ClockState &state, int n)
{
    state.player(n).caida = 0;
    state.recordOfFinishedGame = true;
    // With caida back at 0, the empty list is what makes canUndo return false.
    state.presses.clear();
    state.game.fallenSide = n;
}

QString unreadableTimesMessage(const ClockState &state)
{
    return QCoreApplication::translate("Game", "Los tiempos de la configuración no son válidos. "
                                               "Los relojes vuelven a los últimos tiempos aplicados: %1 y %2.")
        .arg(clockText(state.aplicado1), clockText(state.aplicado2));
}
