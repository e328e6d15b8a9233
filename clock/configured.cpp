// SPDX-License-Identifier: GPL-3.0-or-later
#include "configured.h"

#include "econverterror.h"
#include "fieldcheck.h"
#include "strtoint.h"

#include <QCoreApplication>

#include <cstddef>
#include <iterator>

namespace {

constexpr int kMaxIncrement = 49;

QString &textOf(ConfiguredTimes &times, SetupField field)
{
    switch (field) {
    case SetupField::Minutos1: return times.minutos1;
    case SetupField::Minutos2: return times.minutos2;
    case SetupField::Segundos1: return times.segundos1;
    case SetupField::Segundos2: return times.segundos2;
    default: break; // the configured times are these four
    }
    // Calling this with any field but the four times is undefined behaviour. It returns a
    // reference so that the caller can pad the text in place.
    Q_UNREACHABLE();
}

bool isMinutes(SetupField field)
{
    return field == SetupField::Minutos1 || field == SetupField::Minutos2;
}

int highest(SetupField field)
{
    return isMinutes(field) ? kMaxMinutes : kMaxSeconds;
}

bool inRange(SetupField field, int value)
{
    return value >= 0 && value <= highest(field);
}

QString rangeMessage(SetupField field)
{
    const char *text = nullptr;
    switch (field) {
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup happens below at
    // run time, in the same "Refusals" context, and the limit is filled in after it.
    case SetupField::Minutos1: text = QT_TRANSLATE_NOOP("Refusals", "Los minutos del jugador 1 deben estar entre 0 y %1."); break;
    case SetupField::Minutos2: text = QT_TRANSLATE_NOOP("Refusals", "Los minutos del jugador 2 deben estar entre 0 y %1."); break;
    case SetupField::Segundos1: text = QT_TRANSLATE_NOOP("Refusals", "Los segundos del jugador 1 deben estar entre 0 y %1."); break;
    case SetupField::Segundos2: text = QT_TRANSLATE_NOOP("Refusals", "Los segundos del jugador 2 deben estar entre 0 y %1."); break;
    default: break;
    }
    return QCoreApplication::translate("Refusals", text).arg(highest(field));
}

std::optional<int> integer(const QString &text)
{
    try {
        return StrToInt(text);
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

// The positions are relied on below: values[0] and values[2] are player 1's minutes and seconds,
// values[1] and values[3] player 2's.
constexpr SetupField kReadingOrder[] = {SetupField::Minutos1, SetupField::Minutos2, SetupField::Segundos1,
                                       SetupField::Segundos2};

} // namespace

ConfigurationCheck checkConfiguration(const QString &incremento, const ConfiguredTimes &typed)
{
    ConfigurationCheck check;
    check.texts = typed;
    try {
        check.incremento = StrToInt(incremento);
    } catch (const EConvertError &error) {
        // check.field stays empty here, which tells the caller that the increment is at fault and
        // not a time.
        check.verdict = ConfigurationCheck::Verdict::Unreadable;
        check.message = error.message();
        return check;
    }
    if (check.incremento > kMaxIncrement)
        check.incrementMessage = QCoreApplication::translate("Refusals", "Introduzca incrementos menores a 50 segundos");
    else if (check.incremento < 0)
        check.incrementMessage = QCoreApplication::translate("Refusals", "Introduzca incrementos de 0 segundos o más");
    // An increment out of range does not change the verdict: 50 leaves a message and becomes 0,
    // and the times can still be accepted.
    if (!check.incrementMessage.isEmpty())
        check.incremento = 0;

    int values[std::size(kReadingOrder)] = {};
    for (std::size_t i = 0; i < std::size(kReadingOrder); ++i) {
        QString &text = textOf(check.texts, kReadingOrder[i]);
        try {
            values[i] = StrToInt(text);
        } catch (const EConvertError &error) {
            check.verdict = ConfigurationCheck::Verdict::Unreadable;
            check.field = kReadingOrder[i];
            check.message = error.message();
            return check;
        }
        // Works on the copy in check.texts: "5" becomes "05", while "05" and "-5" already have two
        // characters and stay.
        if (values[i] < 10 && text.size() < 2)
            text.prepend(u'0');
    }
    // A second pass, so an unreadable text takes precedence over a range: with minutes 1 at "300"
    // and seconds 2 at "x", the conversion error is reported. The casts after the loop rely on
    // this check, since 300 would not fit the minutes' eight bits.
    for (std::size_t i = 0; i < std::size(kReadingOrder); ++i) {
        if (!inRange(kReadingOrder[i], values[i])) {
            check.verdict = ConfigurationCheck::Verdict::OutOfRange;
            check.field = kReadingOrder[i];
            check.message = rangeMessage(kReadingOrder[i]);
            return check;
        }
    }
    check.time1 = {static_cast<std::uint8_t>(values[0]), static_cast<std::int8_t>(values[2])};
    check.time2 = {static_cast<std::uint8_t>(values[1]), static_cast<std::int8_t>(values[3])};
    return check;
}

std::optional<StartingTime> readStartingTime(const QString &minutos, const QString &segundos)
{
    const std::optional<int> m = integer(minutos);
    const std::optional<int> s = integer(segundos);
    // The fields of player 1 serve for either player, because the limits depend only on minutes or
    // seconds. No reason is given for a refusal.
    if (!m || !s || !inRange(SetupField::Minutos1, *m) || !inRange(SetupField::Segundos1, *s))
        return std::nullopt;
    return StartingTime{static_cast<std::uint8_t>(*m), static_cast<std::int8_t>(*s)};
}
