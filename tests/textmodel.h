// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' own model of the clock's texts, written apart from the program
// so that a fault in the program's conversion or formatting shows as a
// difference (the fuzz target and the monkey test check against it).
//
// Integers: leading blanks (' ' only), an optional '+' or '-', then decimal
// digits, or a hexadecimal number introduced by "$", "x"/"X" or "0x"/"0X".
// Nothing may follow the number, the value must fit a signed 32-bit integer,
// and the empty text is no integer.
//
// Clock texts: minutes and seconds in decimal, each with a "0" in front below
// 10, joined by ':' ("05:07", "255:59"); hundredths two digits ("03").
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace textmodel {

// The value of the text, or nothing when it is no integer. Walks the text
// once, keeping the magnitude as a count of significant digits and a 64-bit
// value that cannot overflow within them.
inline std::optional<std::int32_t> integer(const QString &text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *const end = p + text.size();

    while (p != end && *p == u' ')
        ++p;
    bool minus = false;
    if (p != end && (*p == u'-' || *p == u'+'))
        minus = *p++ == u'-';

    unsigned radix = 10;
    if (p != end && (*p == u'$' || *p == u'x' || *p == u'X')) {
        radix = 16;
        ++p;
    } else if (end - p >= 2 && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X')) {
        radix = 16;
        p += 2;
    }
    if (p == end)
        return std::nullopt; // no digits at all

    std::uint64_t value = 0;
    int significant = 0; // digits after the leading zeros
    for (; p != end; ++p) {
        unsigned digit;
        if (*p >= u'0' && *p <= u'9')
            digit = *p - u'0';
        else if (radix == 16 && *p >= u'a' && *p <= u'f')
            digit = *p - u'a' + 10;
        else if (radix == 16 && *p >= u'A' && *p <= u'F')
            digit = *p - u'A' + 10;
        else
            return std::nullopt; // anything else, trailing blanks included
        if (significant == 0 && digit == 0)
            continue;
        if (++significant > 12)
            return std::nullopt; // far beyond 32 bits in either radix
        value = value * radix + digit;
    }
    if (minus) {
        if (value > 2147483648ULL)
            return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
    }
    if (value > 2147483647ULL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The message of a text that is no integer, as the program raises it.
inline QString conversionError(const QString &text)
{
    return QLatin1Char('\'') + text + QStringLiteral("' is not a valid integer value");
}

inline QString twoDigits(int value)
{
    return value < 10 ? QLatin1Char('0') + QString::number(value) : QString::number(value);
}

inline QString clockText(int minutes, int seconds)
{
    return twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

} // namespace textmodel
