// Reading the values typed into the configuration fields.
#pragma once

#include "clockstate.h"
#include "strtoint.h"

#include <QString>

#include <optional>
#include <type_traits>

// Converts the text with StrToInt and stores the low 8 bits into the field.
// A text that is no integer throws EConvertError and leaves the field as it was.
template<typename Field>
void readConfigured(const QString &text, Field &field);

// The four time fields of the configuration window, as typed.
struct ConfiguredTimes
{
    QString minutos1, segundos1, minutos2, segundos2;
};

// A starting time from its two texts, or nothing when either text is not an
// integer or lies outside 0..255 minutes and 0..59 seconds.
std::optional<StartingTime> readStartingTime(const QString &minutos, const QString &segundos);

// ---------------------------------------------------------------------------

template<typename Field>
void readConfigured(const QString &text, Field &field)
{
    static_assert(std::is_integral_v<Field> && sizeof(Field) == 1, "configured fields are 8 bits wide");
    field = static_cast<Field>(StrToInt(text));
}
