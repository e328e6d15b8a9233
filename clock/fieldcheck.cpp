// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldcheck.h"

#include "econverterror.h"
#include "strtoint.h"

#include <QCoreApplication>

std::optional<int> integerIn(const QString &text, int low, int high)
{
    try {
        const int value = StrToInt(text);
        if (value >= low && value <= high)
            return value;
    } catch (const EConvertError &) {
    }
    // Both refusals end here: with 0..59, "60" fails the range test and falls through, while an
    // unreadable text arrives by the catch.
    return std::nullopt;
}

QString refusalText(const char *message, int high)
{
    // The context must equal the one in the rules' QT_TRANSLATE_NOOP, or the sentence stays
    // untranslated.
    return QCoreApplication::translate("Refusals", message).arg(high);
}
