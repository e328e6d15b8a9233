// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetext.h"

QString minutesText(unsigned minutes)
{
    return QString::number(minutes).rightJustified(2, u'0');
}

QString twoDigitText(int value)
{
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
