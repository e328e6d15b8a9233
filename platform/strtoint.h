// SPDX-License-Identifier: GPL-3.0-or-later
// Text <-> integer conversion of the edit fields.
#pragma once

#include <QString>

// Converts a text to a signed 32-bit integer. Accepted: leading blanks, an
// optional sign, then decimal digits or a hexadecimal number introduced by
// "$", "x" or "0x". Nothing may follow the number. Anything else, the empty
// text and values outside the 32-bit range throw EConvertError with the
// message "'<text>' is not a valid integer value".
int StrToInt(const QString &text);

QString IntToStr(int value);
