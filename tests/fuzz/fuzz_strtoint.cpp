// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the text-to-integer conversion of the edit fields (StrToInt) and the
// reading of the configuration (checkConfiguration, readStartingTime) against
// a small model of the conversion and configuration rules written
// independently here.
//
// The conversion rules are those of tests/textmodel.h; a failure throws
// EConvertError whose message is "'<text>' is not a valid integer value".
//
// The configuration: the increment is read first (outside 0..49 it becomes 0
// with a message), then minutes 1, minutes 2, seconds 1, seconds 2; a field
// with a single character and a value below 10 gets a "0" in front; the first
// field that is no integer ends the reading; then the first time outside
// 0..255 minutes or 0..59 seconds is refused.
//
// Every input is tried as Latin-1, as UTF-8 and as raw UTF-16 code units, so
// that non-ASCII digits, lone surrogates and the like are covered too.

#include "configured.h"
#include "econverterror.h"
#include "strtoint.h"
#include "textmodel.h"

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

std::optional<std::int32_t> model(const QString &text)
{
    return textmodel::integer(text);
}

QString expectedMessage(const QString &text)
{
    return textmodel::conversionError(text);
}

// The text with the leading zero the configuration puts in.
QString padded(const QString &text, std::int32_t value)
{
    return value < 10 && text.size() < 2 ? QLatin1Char('0') + text : text;
}

// The text as the increment, the other fields all "5".
void checkAsIncrement(const QString &text, const std::optional<std::int32_t> &expected)
{
    const QString five = QStringLiteral("5");
    const ConfigurationCheck check = checkConfiguration(text, {five, five, five, five});
    const QString typedTexts[] = {check.texts.minutos1, check.texts.minutos2, check.texts.segundos1,
                                  check.texts.segundos2};
    if (!expected) {
        if (check.verdict != ConfigurationCheck::Verdict::Unreadable || check.field
            || check.message != expectedMessage(text) || !check.incrementMessage.isEmpty())
            mismatch(text, "checkConfiguration: an unreadable increment is not refused as such");
        for (const QString &t : typedTexts)
            if (t != five)
                mismatch(text, "checkConfiguration: a field changed after an unreadable increment");
        return;
    }
    const bool kept = *expected >= 0 && *expected <= 49;
    if (check.verdict != ConfigurationCheck::Verdict::Accepted || check.incremento != (kept ? *expected : 0)
        || check.incrementMessage.isEmpty() == !kept)
        mismatch(text, "checkConfiguration: wrong increment");
    for (const QString &t : typedTexts)
        if (t != QStringLiteral("05"))
            mismatch(text, "checkConfiguration: leading zero missing");
}

// The text in time field k (0..3 in the reading order), the others "5".
void checkAsTime(const QString &text, const std::optional<std::int32_t> &expected, int k)
{
    const QString five = QStringLiteral("5");
    QString typed[4] = {five, five, five, five};
    typed[k] = text;
    const ConfigurationCheck check
        = checkConfiguration(QStringLiteral("0"), {typed[0], typed[2], typed[1], typed[3]});
    const QString texts[] = {check.texts.minutos1, check.texts.minutos2, check.texts.segundos1,
                             check.texts.segundos2};
    for (int i = 0; i < 4; ++i) {
        QString want;
        if (i == k)
            want = expected ? padded(text, *expected) : text;
        else
            want = (i < k || expected) ? QStringLiteral("05") : five;
        if (texts[i] != want)
            mismatch(text, "checkConfiguration: wrong text afterwards");
    }
    const bool minutes = k < 2;
    const int high = minutes ? 255 : 59;
    const auto field = static_cast<SetupField>(k);
    if (!expected) {
        if (check.verdict != ConfigurationCheck::Verdict::Unreadable || check.field != field
            || check.message != expectedMessage(text))
            mismatch(text, "checkConfiguration: an unreadable time is not refused as such");
        return;
    }
    if (*expected < 0 || *expected > high) {
        const QString message = QStringLiteral("Los ") + (minutes ? "minutos" : "segundos")
                                + " del jugador " + QString::number(k % 2 + 1) + " deben estar entre 0 y "
                                + QString::number(high) + '.';
        if (check.verdict != ConfigurationCheck::Verdict::OutOfRange || check.field != field
            || check.message != message)
            mismatch(text, "checkConfiguration: a time out of range is not refused as such");
        return;
    }
    const int got[] = {check.time1.minutos, check.time2.minutos, check.time1.segundos, check.time2.segundos};
    if (check.verdict != ConfigurationCheck::Verdict::Accepted)
        mismatch(text, "checkConfiguration: a time in range is refused");
    for (int i = 0; i < 4; ++i)
        if (got[i] != (i == k ? *expected : 5))
            mismatch(text, "checkConfiguration: wrong time");
}

void checkText(const QString &text)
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

    // The text in every field of the configuration.
    checkAsIncrement(text, expected);
    for (int k = 0; k < 4; ++k)
        checkAsTime(text, expected, k);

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

    checkText(QString::fromLatin1(bytes, length));
    checkText(QString::fromUtf8(bytes, length));
    if (size % 2 == 0) {
        QString units(length / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < units.size(); ++i)
            units[i] = QChar(char16_t(data[2 * i] | (data[2 * i + 1] << 8)));
        checkText(units);
    }
    return 0;
}
