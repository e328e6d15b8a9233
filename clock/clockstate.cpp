// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockstate.h"

#include "progress.h"

#include <cassert>

void ClockState::initialise()
{
    setTime(1, StartingTime{});
    setTime(2, StartingTime{});
    aplicado1 = aplicado2 = StartingTime{};
    turno = 0;
    startNewGame(*this);
}

void ClockState::setTime(int n, StartingTime time)
{
    PlayerClock p = player(n);
    p.centesima = 0;
    p.segundo = time.segundos;
    p.minuto = time.minutos;
}

PlayerClock ClockState::player(int n)
{
    assert(n == 1 || n == 2);
    if (n == 1)
        return {minuto1, segundo1, centesima1, suma1, caida1};
    return {minuto2, segundo2, centesima2, suma2, caida2};
}

PlayerClockValues ClockState::player(int n) const
{
    assert(n == 1 || n == 2);
    if (n == 1)
        return {minuto1, segundo1, centesima1, suma1, caida1};
    return {minuto2, segundo2, centesima2, suma2, caida2};
}
