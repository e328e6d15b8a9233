// SPDX-License-Identifier: GPL-3.0-or-later
#include "voicesettings.h"

#include <QRegularExpression>
#include <QSettings>

#include <algorithm>

namespace {

// Turns the announcements, voice, rate and volume into keys of one settings group and back. read()
// starts from a default object, uses most of its values as fallbacks and clamps the numbers;
// write() stores the same keys, so a key renamed in one must be renamed in the other. The list of
// moments is stored as one text, made by momentsText() and parsed by momentsFromText().
const QString kGroup = QStringLiteral("Voz");
constexpr int kMostSeconds = 255 * 60 + 59;

// T is deduced from the fallback, so the default passed in also fixes the type that is read. A
// missing key, or a value whose type has no conversion to T, gives the fallback.
template<typename T>
T readValue(QSettings &settings, const QString &key, T fallback)
{
    const QVariant value = settings.value(key);
    if (!value.isValid() || !value.canConvert<T>())
        return fallback;
    return value.value<T>();
}

} // namespace

// A member added to the struct must be added here too, or two settings that differ only in it will
// compare equal.
bool VoiceSettings::operator==(const VoiceSettings &o) const
{
    return announcements == o.announcements && voice == o.voice && rate == o.rate && volume == o.volume;
}

QString momentsText(const QList<int> &seconds)
{
    QStringList texts;
    for (const int s : seconds)
        texts << QString::number(s);
    return texts.join(u' ');
}

// Spaces, commas and semicolons all separate, repeats are dropped and the largest comes first:
// "15, 45;15" gives 45, 15. One bad piece spoils the whole text, so "45 x" gives an empty list.
// Empty text gives an empty list too, and only *ok tells the two apart: true for empty text, false
// for a bad one.
QList<int> momentsFromText(const QString &text, bool *ok)
{
    QList<int> seconds;
    bool read = true;
    for (const QString &part : text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts)) {
        bool number = false;
        const int s = part.toInt(&number);
        if (!number || s < 1 || s > kMostSeconds) {
            read = false;
            continue;
        }
        if (!seconds.contains(s))
            seconds << s;
    }
    std::sort(seconds.begin(), seconds.end(), std::greater<>());
    if (ok)
        *ok = read;
    return read ? seconds : QList<int>();
}

VoiceSettings VoiceSettings::read(QSettings &settings)
{
    VoiceSettings v;
    Announcements &a = v.announcements;
    settings.beginGroup(kGroup);
    a.on = readValue(settings, QStringLiteral("activa"), a.on);
    // Two-valued choices are stored as booleans. With the key missing, false decides: long phrases
    // here, and only the player on move below.
    a.phrasing = readValue(settings, QStringLiteral("frasesCortas"), false) ? Phrasing::Short : Phrasing::Long;
    a.whom = readValue(settings, QStringLiteral("ambosTiempos"), false) ? Announcements::Whom::Both
                                                                        : Announcements::Whom::OnMove;
    a.moments = readValue(settings, QStringLiteral("momentos"), a.moments);
    // No ok is asked for, so a stored text that does not parse simply gives no moments.
    a.momentSeconds = momentsFromText(readValue(settings, QStringLiteral("segundosMomentos"), QString()));
    // Stored numbers are pulled to the nearest limit, not replaced by the default: 300 becomes 255
    // and -7 becomes -1.
    a.repeatMinutes = std::clamp(readValue(settings, QStringLiteral("repetirMinutos"), a.repeatMinutes), -1, 255);
    a.count = readValue(settings, QStringLiteral("cuenta"), a.count);
    a.countSeconds = std::clamp(readValue(settings, QStringLiteral("segundosCuenta"), a.countSeconds), 1, 60);
    a.overtime = readValue(settings, QStringLiteral("tiempoExtra"), a.overtime);
    a.stages = readValue(settings, QStringLiteral("etapas"), a.stages);
    a.flag = readValue(settings, QStringLiteral("bandera"), a.flag);
    a.startAndPause = readValue(settings, QStringLiteral("inicioYPausa"), a.startAndPause);
    v.voice = readValue(settings, QStringLiteral("voz"), v.voice);
    v.rate = std::clamp(readValue(settings, QStringLiteral("velocidad"), v.rate), -1.0, 1.0);
    v.volume = std::clamp(readValue(settings, QStringLiteral("volumen"), v.volume), 0.0, 1.0);
    settings.endGroup();
    return v;
}

void VoiceSettings::write(QSettings &settings) const
{
    const Announcements &a = announcements;
    settings.beginGroup(kGroup);
    settings.setValue(QStringLiteral("activa"), a.on);
    settings.setValue(QStringLiteral("frasesCortas"), a.phrasing == Phrasing::Short);
    settings.setValue(QStringLiteral("ambosTiempos"), a.whom == Announcements::Whom::Both);
    settings.setValue(QStringLiteral("momentos"), a.moments);
    // Stored as text so that reading it back passes through the same range check as any other text
    // given to momentsFromText().
    settings.setValue(QStringLiteral("segundosMomentos"), momentsText(a.momentSeconds));
    settings.setValue(QStringLiteral("repetirMinutos"), a.repeatMinutes);
    settings.setValue(QStringLiteral("cuenta"), a.count);
    settings.setValue(QStringLiteral("segundosCuenta"), a.countSeconds);
    settings.setValue(QStringLiteral("tiempoExtra"), a.overtime);
    settings.setValue(QStringLiteral("etapas"), a.stages);
    settings.setValue(QStringLiteral("bandera"), a.flag);
    settings.setValue(QStringLiteral("inicioYPausa"), a.startAndPause);
    settings.setValue(QStringLiteral("voz"), voice);
    settings.setValue(QStringLiteral("velocidad"), rate);
    settings.setValue(QStringLiteral("volumen"), volume);
    settings.endGroup();
}
