// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetext.h"

#include <cstdlib>

// Turns times held as minutes, seconds or hundredths into display text, with no state kept between
// calls. The clock overloads pick a player's counters and end in minutesText and twoDigitText,
// while the signed forms split off the sign first and then pad the remainder.
QString minutesText(unsigned minutes)
{
    return QString::number(minutes).rightJustified(2, u'0');
}

QString twoDigitText(int value)
{
    // Expects 0 or more: a negative value would get its zero before the minus sign.
    const QString digits = QString::number(value);
    return value < 10 ? u'0' + digits : digits;
}

QString clockText(unsigned minutes, int seconds)
{
    return minutesText(minutes) + u':' + twoDigitText(seconds);
}

QString clockText(const ClockState &state, int n)
{
    return n == 1 ? clockText(state.minuto1, state.segundo1)
                  : clockText(state.minuto2, state.segundo2);
}

QString clockText(StartingTime time)
{
    return clockText(time.minutos, time.segundos);
}

QString hundredthsText(const ClockState &state, int n)
{
    return twoDigitText(n == 1 ? state.centesima1 : state.centesima2);
}

QString minutesSecondsText(int seconds)
{
    return QString::number(seconds / 60) + u':' + twoDigitText(seconds % 60);
}

QString secondsText(int hundredths, const QString &decimalMark)
{
    // The sign is written separately because -5 / 100 is 0 and would lose it; this way -5 gives
    // "-0.05".
    const int magnitude = std::abs(hundredths);
    return (hundredths < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + decimalMark
           + twoDigitText(magnitude % 100);
}

QString clockTimeText(int hundredths)
{
    // For 23500 the magnitude is 235 seconds and no hundredths, giving "3:55,00".
    const int magnitude = std::abs(hundredths);
    const int seconds = magnitude / 100;
    return (hundredths < 0 ? QStringLiteral("-") : QString()) + minutesSecondsText(seconds) + u','
           + twoDigitText(magnitude % 100);
}
