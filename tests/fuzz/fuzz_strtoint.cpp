// Fuzzes the text-to-integer conversion of the edit fields (StrToInt) and the
// reading of a configured value (readConfigured, readStartingTime) against a
// small model of the conversion rules written independently here.
//
// The rules: leading blanks (' ' only), an optional '+' or '-', then decimal
// digits, or a hexadecimal number introduced by "$", "x"/"X" or "0x"/"0X".
// Nothing may follow the number, the value must fit a signed 32-bit integer,
// and the empty text fails. A failure throws EConvertError whose message is
// "'<text>' is not a valid integer value"; a failed read leaves the field as
// it was, a good one keeps the low 8 bits of the value.
//
// Every input is tried as Latin-1, as UTF-8 and as raw UTF-16 code units, so
// that non-ASCII digits, lone surrogates and the like are covered too.

#include "configured.h"
#include "econverterror.h"
#include "strtoint.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

[[noreturn]] void mismatch(const QString &text, const char *what)
{
    std::fprintf(stderr, "mismatch for text '%s' (UTF-16 length %lld): %s\n",
                 text.toUtf8().constData(), static_cast<long long>(text.size()), what);
    std::abort();
}

// The model: walks the text once, keeping the magnitude as a count of
// significant digits and a 64-bit value that cannot overflow within them.
std::optional<std::int32_t> model(const QString &text)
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

QString expectedMessage(const QString &text)
{
    return QLatin1Char('\'') + text + QStringLiteral("' is not a valid integer value");
}

template<typename Field>
void checkReadConfigured(const QString &text, const std::optional<std::int32_t> &expected, Field sentinel)
{
    Field field = sentinel;
    try {
        readConfigured(text, field);
    } catch (const EConvertError &error) {
        if (expected)
            mismatch(text, "readConfigured failed on a valid integer");
        if (error.message() != expectedMessage(text))
            mismatch(text, "readConfigured: wrong error message");
        if (field != sentinel)
            mismatch(text, "readConfigured: a failed read changed the field");
        return;
    }
    if (!expected)
        mismatch(text, "readConfigured accepted a text that is no integer");
    // The low 8 bits of the two's complement value.
    const auto low8 = static_cast<std::uint8_t>(static_cast<std::uint32_t>(*expected) & 0xFFu);
    if (static_cast<std::uint8_t>(field) != low8)
        mismatch(text, "readConfigured: the field does not hold the low 8 bits");
}

void checkText(const QString &text, std::uint8_t sentinel)
{
    const std::optional<std::int32_t> expected = model(text);

    // StrToInt itself.
    try {
        const int value = StrToInt(text);
        if (!expected)
            mismatch(text, "StrToInt accepted a text that is no integer");
        if (value != *expected)
            mismatch(text, "StrToInt returned a different value");
        // What IntToStr writes reads back to the same value.
        if (StrToInt(IntToStr(value)) != value)
            mismatch(text, "IntToStr does not read back");
    } catch (const EConvertError &error) {
        if (expected)
            mismatch(text, "StrToInt failed on a valid integer");
        if (error.message() != expectedMessage(text))
            mismatch(text, "StrToInt: wrong error message");
        // what() is the message in UTF-8 (as a C string, so up to a NUL).
        if (std::strcmp(error.what(), error.message().toUtf8().constData()) != 0)
            mismatch(text, "StrToInt: what() differs from the message");
    }

    // Both kinds of 8-bit field of the clock state.
    checkReadConfigured<std::uint8_t>(text, expected, sentinel);
    checkReadConfigured<std::int8_t>(text, expected, static_cast<std::int8_t>(sentinel));

    // A starting time: both texts integers, minutes 0..255, seconds 0..59.
    const bool minutesOk = expected && *expected >= 0 && *expected <= kMaxMinutes;
    const bool secondsOk = expected && *expected >= 0 && *expected <= kMaxSeconds;
    const std::optional<StartingTime> asMinutes = readStartingTime(text, QStringLiteral("0"));
    if (asMinutes.has_value() != minutesOk || (asMinutes && asMinutes->minutos != *expected) || (asMinutes && asMinutes->segundos != 0))
        mismatch(text, "readStartingTime: wrong minutes");
    const std::optional<StartingTime> asSeconds = readStartingTime(QStringLiteral("5"), text);
    if (asSeconds.has_value() != secondsOk || (asSeconds && asSeconds->segundos != *expected) || (asSeconds && asSeconds->minutos != 5))
        mismatch(text, "readStartingTime: wrong seconds");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 4096)
        return -1; // long texts add nothing but time
    const char *bytes = reinterpret_cast<const char *>(data);
    const auto length = static_cast<qsizetype>(size);
    const auto sentinel = static_cast<std::uint8_t>(size ? data[size - 1] ^ 0x5A : 0x5A);

    checkText(QString::fromLatin1(bytes, length), sentinel);
    checkText(QString::fromUtf8(bytes, length), sentinel);
    if (size % 2 == 0) {
        QString units(length / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < units.size(); ++i)
            units[i] = QChar(char16_t(data[2 * i] | (data[2 * i + 1] << 8)));
        checkText(units, sentinel);
    }
    return 0;
}
