// SPDX-License-Identifier: GPL-3.0-or-later
#include "strtoint.h"

#include "econverterror.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace {

// Gives 0 to 15 whatever the base in use, so the caller must turn away digits too large for its
// base; -1 marks any other character.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

std::optional<int> parse(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;

    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }

    // Hexadecimal after "$", "x", "X", "0x" or "0X".
    int base = 10;
    if (i < n && (text.at(i) == u'$' || text.at(i) == u'x' || text.at(i) == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    }

    // Text without digits ends here: empty, blanks only, "-", "$" or "0x".
    if (i == n)
        return std::nullopt;

    // The magnitude may reach 2^31 for the most negative value.
    const std::int64_t limit = negative ? -std::int64_t(std::numeric_limits<int>::min())
                                        : std::int64_t(std::numeric_limits<int>::max());
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const int digit = hexDigit(text.at(i));
        // In decimal, "12a" fails at the 'a', whose value 10 is not below the base.
        if (digit < 0 || digit >= base)
            return std::nullopt;
        // Checked after each digit, so 64 bits cannot overflow. For "-0x1F" the magnitude goes 1,
        // then 1 * 16 + 15 = 31, and the result is -31.
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    // Negated while still 64 bits wide, because 2147483648 does not fit an int but -2147483648
    // does.
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace

int StrToInt(const QString &text)
{
    if (const std::optional<int> value = parse(text))
        return *value;
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

QString IntToStr(int value)
{
    return QString::number(value);
}
