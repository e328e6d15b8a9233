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
