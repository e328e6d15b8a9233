// SPDX-License-Identifier: GPL-3.0-or-later
#include "move.h"

#include "progress.h"
#include "steps.h"
#include "playerkeys.h"

#include <algorithm>

void addSeconds(ClockState &state, int n, int seconds)
{
    PlayerClock p = state.player(n);
    const int total = std::clamp(p.minuto * 60 + p.segundo + seconds, 0, kMaxMinutes * 60 + kMaxSeconds);
    p.minuto = static_cast<std::uint8_t>(total / 60);
    p.segundo = static_cast<std::int8_t>(total % 60);
}

void addIncrement(ClockState &state, int n)
{
    PlayerClock p = state.player(n);
    p.suma = static_cast<std::int16_t>(p.segundo + state.incremento);
    addSeconds(state, n, state.incremento);
}

namespace {

// Player n has moved: the opponent's clock becomes the running one.
void passTurn(ClockState &state, int n, bool starting, MoveResult &result)
{
    const StepStart step = beginStep(state, n, starting);
    state.turno = static_cast<std::uint8_t>(3 - n);
    result.moved = true;
    if (state.conIncremento == 1 && usesFischerIncrement(state) && (!starting || state.control.firstPressIncrement)) {
        addIncrement(state, n);
        (n == 1 ? result.newTime1 : result.newTime2) = true;
    }
    finishStep(state, step, result);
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
