#include "configured.h"

#include "econverterror.h"
#include "strtoint.h"

namespace {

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

} // namespace

std::optional<StartingTime> readStartingTime(const QString &minutos, const QString &segundos)
{
    const std::optional<int> m = integerIn(minutos, 0, kMaxMinutes);
    const std::optional<int> s = integerIn(segundos, 0, kMaxSeconds);
    if (!m || !s)
        return std::nullopt;
    return StartingTime{static_cast<std::uint8_t>(*m), static_cast<std::int8_t>(*s)};
}
