// SPDX-License-Identifier: GPL-3.0-or-later
#include "move.h"

#include "game.h"

#include <algorithm>

void addIncrement(ClockState &state, int n)
{
    PlayerClock p = state.player(n);
    p.suma = static_cast<std::int16_t>(p.segundo + state.incremento);
    const int total = std::clamp(p.minuto * 60 + p.suma, 0, kMaxMinutes * 60 + kMaxSeconds);
    p.minuto = static_cast<std::uint8_t>(total / 60);
    p.segundo = static_cast<std::int8_t>(total % 60);
}

namespace {

// Player n has moved: the opponent's clock becomes the running one.
void passTurn(ClockState &state, int n, bool starting, MoveResult &result)
{
    const StepStart step = beginStep(state, n, starting);
    state.turno = static_cast<std::uint8_t>(3 - n);
    result.moved = true;
    if (state.conIncremento == 1 && usesFischerIncrement(state)) {
        addIncrement(state, n);
        (n == 1 ? result.refreshTiempo1 : result.refreshTiempo2) = true;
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
    if (c == state.teclaJugador1 && state.turno != 2) {
        passTurn(state, 1, press.starting, result);
        result.refreshTiempo1 = true; // the key path shows player 1's clock in any case
    }
    if (c == state.teclaJugador2 && state.turno != 1)
        passTurn(state, 2, press.starting, result);
    if (result.moved)
        endPress(state, press);
    return result;
}

MoveResult completeMoveByPlayerKey(ClockState &state, int n)
{
    MoveResult result;
    if (state.turno == 3 - n)
        return result;
    const PressStart press = beginPress(state);
    passTurn(state, n, press.starting, result);
    if (n == 1)
        result.refreshTiempo1 = true; // as player 1's key does
    endPress(state, press);
    return result;
}
