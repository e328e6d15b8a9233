// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldcheck.h"

#include "econverterror.h"
#include "strtoint.h"

std::optional<int> integerIn(const QString &text, int low, int high)
{
    try {
        const int value = StrToInt(text);
        if (value >= low && value <= high)
            return value;
    } catch (const EConvertError &) {
    }
    return std::nullopt;
}

QString playerRangeMessage(const QString &what, int player, int high)
{
    return QStringLiteral("%1 del jugador %2 deben estar entre 0 y %3.").arg(what).arg(player).arg(high);
}
