// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockstate.h"

#include <algorithm>
#include <cassert>

void ClockState::setTime(int n, StartingTime time)
{
    // PlayerClock holds references, so writing to this local copy changes the state's own
    // counters.
    PlayerClock p = player(n);
    p.centesima = 0;
    p.segundo = time.segundos;
    p.minuto = time.minutos;
}

PlayerClock ClockState::player(int n)
{
    // With assertions compiled out, any n other than 1 reaches player 2's counters.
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

int hundredthsLeft(const ClockState &state, int n)
{
    const PlayerClockValues p = state.player(n);
    return p.minuto * 6000 + p.segundo * 100 + p.centesima;
}

void setHundredthsLeft(ClockState &state, int n, int hundredths)
{
    const int h = std::clamp(hundredths, 0, kMaxHundredths);
    PlayerClock p = state.player(n);
    // The clamp above makes the narrowing fit: at most 1535999 / 6000 = 255 minutes. 6203 splits
    // into 1 minute, 62 % 60 = 2 seconds and 3 hundredths.
    p.minuto = static_cast<std::uint8_t>(h / 6000);
    p.segundo = static_cast<std::int8_t>(h / 100 % 60);
    p.centesima = static_cast<std::int8_t>(h % 100);
}
