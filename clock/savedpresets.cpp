// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedpresets.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString kGroup = QStringLiteral("controles");

// "modo" is the "Modo" list's index: 0 Fischer, 1 Bronstein, 2 simple delay.
int modeIndex(DelayMode mode)
{
    return int(mode) - int(DelayMode::Fischer);
}

// A whole number within [low, high], else nullopt. Texts of whole numbers
// (as a hand-edited file holds them) are whole numbers; "5.5", "" and "x" are not.
std::optional<int> wholeNumber(const QVariantMap &map, const QString &key, int low, int high)
{
    const auto found = map.constFind(key);
    if (found == map.constEnd())
        return std::nullopt;
    bool ok = false;
    const int value = found->toString().trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

QVariantMap presetToMap(const Preset &p)
{
    return {
        {QStringLiteral("nombre"), p.name},
        {QStringLiteral("minutos1"), int(p.time1.minutos)},
        {QStringLiteral("segundos1"), int(p.time1.segundos)},
        {QStringLiteral("minutos2"), int(p.time2.minutos)},
        {QStringLiteral("segundos2"), int(p.time2.segundos)},
        {QStringLiteral("incremento"), p.incrementSeconds},
        {QStringLiteral("modo"), modeIndex(p.control.delayMode)},
        {QStringLiteral("etapas"), p.control.stageCount},
        {QStringLiteral("jugadasEtapa1"), p.control.stage1Moves},
        {QStringLiteral("minutosEtapa2"), p.control.stage2Minutes},
        {QStringLiteral("jugadasEtapa2"), p.control.stage2Moves},
        {QStringLiteral("minutosEtapa3"), p.control.stage3Minutes},
        {QStringLiteral("incrementoPrimera"), p.control.firstPressIncrement},
    };
}

std::optional<Preset> presetFromMap(const QVariantMap &map)
{
    Preset p;
    p.name = map.value(QStringLiteral("nombre")).toString().trimmed();
    const auto m1 = wholeNumber(map, QStringLiteral("minutos1"), 0, 255);
    const auto s1 = wholeNumber(map, QStringLiteral("segundos1"), 0, 59);
    const auto m2 = wholeNumber(map, QStringLiteral("minutos2"), 0, 255);
    const auto s2 = wholeNumber(map, QStringLiteral("segundos2"), 0, 59);
    const auto increment = wholeNumber(map, QStringLiteral("incremento"), 0, 49);
    const auto mode = wholeNumber(map, QStringLiteral("modo"), 0, modeIndex(DelayMode::SimpleDelay));
    const auto stages = wholeNumber(map, QStringLiteral("etapas"), 1, 3);
    if (p.name.isEmpty() || !m1 || !s1 || !m2 || !s2 || !increment || !mode || !stages)
        return std::nullopt;
    p.time1 = {std::uint8_t(*m1), std::int8_t(*s1)};
    p.time2 = {std::uint8_t(*m2), std::int8_t(*s2)};
    p.incrementSeconds = *increment;
    p.control.delayMode = DelayMode(*mode + int(DelayMode::Fischer));
    p.control.stageCount = *stages;
    // Saved before the choice existed: the increment on the first press, as then.
    p.control.firstPressIncrement = map.value(QStringLiteral("incrementoPrimera"), true).toBool();
    // The stage fields count only where the stages use them.
    if (*stages >= 2) {
        const auto moves1 = wholeNumber(map, QStringLiteral("jugadasEtapa1"), 1, 255);
        const auto minutes2 = wholeNumber(map, QStringLiteral("minutosEtapa2"), 0, 255);
        if (!moves1 || !minutes2)
            return std::nullopt;
        p.control.stage1Moves = *moves1;
        p.control.stage2Minutes = *minutes2;
    }
    if (*stages == 3) {
        const auto moves2 = wholeNumber(map, QStringLiteral("jugadasEtapa2"), 1, 255);
        const auto minutes3 = wholeNumber(map, QStringLiteral("minutosEtapa3"), 0, 255);
        if (!moves2 || !minutes3)
            return std::nullopt;
        p.control.stage2Moves = *moves2;
        p.control.stage3Minutes = *minutes3;
    }
    return p;
}

Preset presetInForce(const ClockState &state, const QString &name)
{
    Preset p;
    p.name = name;
    p.time1 = state.aplicado1;
    p.time2 = state.aplicado2;
    p.incrementSeconds = state.conIncremento == 1 ? state.incremento : 0;
    p.control = state.control;
    if (p.control.stageCount < 2) {
        const TimeControl inForce = p.control;
        p.control = TimeControl{inForce.delayMode};
        p.control.firstPressIncrement = inForce.firstPressIncrement;
    }
    return p;
}

QString savedPresetsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u'/'
        + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

SavedPresets readSavedPresets(QSettings &settings)
{
    SavedPresets saved;
    if (settings.status() != QSettings::NoError) {
        saved.unreadable = 1;
        return saved;
    }
    // The entries present, in order: a size written beyond them (a file
    // edited by hand) is not walked through.
    settings.beginGroup(kGroup);
    std::vector<int> present;
    for (const QString &group : settings.childGroups()) {
        bool isNumber = false;
        const int index = group.toInt(&isNumber);
        if (isNumber && index >= 1)
            present.push_back(index - 1);
    }
    settings.endGroup();
    std::sort(present.begin(), present.end());
    const int count = settings.beginReadArray(kGroup);
    for (const int i : present) {
        if (i >= count)
            break;
        settings.setArrayIndex(i);
        QVariantMap map;
        for (const QString &key : settings.childKeys())
            map.insert(key, settings.value(key));
        if (std::optional<Preset> preset = presetFromMap(map))
            saved.presets.push_back(*preset);
        else
            ++saved.unreadable;
    }
    settings.endArray();
    return saved;
}

void writeSavedPresets(QSettings &settings, const std::vector<Preset> &presets)
{
    settings.remove(kGroup);
    settings.beginWriteArray(kGroup, int(presets.size()));
    for (int i = 0; i < int(presets.size()); ++i) {
        settings.setArrayIndex(i);
        const QVariantMap map = presetToMap(presets[std::size_t(i)]);
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            settings.setValue(it.key(), it.value());
    }
    settings.endArray();
    settings.sync();
}
