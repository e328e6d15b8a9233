// SPDX-License-Identifier: GPL-3.0-or-later
#include "move.h"

#include "playerkeys.h"
#include "progress.h"
#include "setup.h"
#include "timingmethod.h"

void addSeconds(ClockState &state, int n, int seconds)
{
    setHundredthsLeft(state, n, plusSeconds(hundredthsLeft(state, n), seconds));
}

void addIncrement(ClockState &state, int n)
{
    PlayerClock p = state.player(n);
    p.suma = static_cast<std::int16_t>(p.segundo + state.incremento);
    addSeconds(state, n, state.incremento);
}

namespace {

// What a press needs to know of the game before it: the snapshot kept for
// undo, and whether it starts the game. The first press of a game clears
// the record a flag fall left.
struct PressStart
{
    PressSnapshot snapshot;
    bool starting = false;
};

PressStart beginPress(ClockState &state)
{
    if (!state.game.started && state.recordOfFinishedGame) {
        state.record.clear();
        state.recordStartedMs = 0;
        state.recordOfFinishedGame = false;
    }
    return {{state, state.game}, !state.game.started};
}

// After a press that moved: kept for undo; the game has started.
void endPress(ClockState &state, const PressStart &press)
{
    state.presses.push_back(press.snapshot);
    state.game.started = true;
    state.game.ticksSincePress = 0;
}

void newTime(MoveResult &result, int n)
{
    (n == 1 ? result.newTime1 : result.newTime2) = true;
}

// Player n has moved: the move's credit and stage by the timing method in
// force, its row in the record, and the opponent's clock becomes the
// running one, its move beginning unless it already ran.
void passTurn(ClockState &state, int n, bool starting, MoveResult &result)
{
    const TimingMethod method = methodInForce(state);
    GameProgress &g = state.game;
    const std::size_t mover = std::size_t(n - 1);
    const std::size_t opponent = std::size_t(2 - n);
    const bool opponentRunning = g.started && state.turno == 3 - n;
    state.turno = static_cast<std::uint8_t>(3 - n);
    result.moved = true;

    const int used = g.moveTicks[mover];
    const int moveNumber = starting ? 0 : g.moves[mover] + 1;
    const int before = hundredthsLeft(state, n);
    PlayerTiming &timing = g.timing[mover];
    takeShownTime(timing, before);
    const PlayerTiming timingBefore = timing;
    const int secondsBefore = state.player(n).segundo;
    const MoveOutcome outcome = onMoveCompleted(method, timing, used, moveNumber);
    setHundredthsLeft(state, n, shownHundredths(timing));
    if (outcome.fischer)
        state.player(n).suma = static_cast<std::int16_t>(secondsBefore + outcome.fischerSeconds);
    if (outcome.fischer || hundredthsLeft(state, n) != before)
        newTime(result, n);

    if (!starting) {
        g.moves[mover] = moveNumber;
        // A period given back is the period's own column, not a credit.
        const bool periods = method.overtime == Overtime::ByoYomi || method.overtime == Overtime::Canadian;
        if (method.overtime == Overtime::Canadian && timingBefore.inOvertime && timingBefore.movesLeft <= 1) {
            // The move ends on the time it left; the new period's row gives the rest.
            recordMove(state, RecordEvent::Move, n, moveNumber, used, 0, before);
            recordEvent(state, RecordEvent::PeriodStarted, n, moveNumber, before);
        } else {
            recordMove(state, RecordEvent::Move, n, moveNumber, used, periods ? 0 : outcome.credit);
        }
    } else {
        g.recordedLeft[mover] = hundredthsLeft(state, n);
    }

    // The mover's move is over; the opponent's begins, unless it was already running.
    g.moveTicks[mover] = 0;
    if (!opponentRunning) {
        g.moveTicks[opponent] = 0;
        onMoveStarted(method, g.timing[opponent], g.moves[opponent]);
    }
    if (!isLow(state, n))
        g.lowWarned[mover] = false;
}

} // namespace

MoveResult completeMoveByButton(ClockState &state, int n)
{
    MoveResult result;
    const PressStart press = beginPress(state);
    passTurn(state, n, press.starting, result);
    endPress(state, press);
    return result;
}

MoveResult completeMoveByKey(ClockState &state, char16_t c)
{
    MoveResult result;
    const PressStart press = beginPress(state);
    // The press that starts a game may be either player's, whatever the
    // flags still show of the last game.
    if (isPlayersKey(state, 1, c) && (press.starting || state.turno != 2)) {
        passTurn(state, 1, press.starting, result);
        result.newTime1 = true; // the key path sets player 1's clock afresh in any case
    }
    if (isPlayersKey(state, 2, c) && (press.starting || state.turno != 1))
        passTurn(state, 2, press.starting, result);
    if (result.moved)
        endPress(state, press);
    return result;
}

MoveResult completeMoveByPlayerKey(ClockState &state, int n)
{
    MoveResult result;
    if (gameStarted(state) && state.turno == 3 - n)
        return result;
    const PressStart press = beginPress(state);
    passTurn(state, n, press.starting, result);
    if (n == 1)
        result.newTime1 = true; // as player 1's key does
    endPress(state, press);
    return result;
}
