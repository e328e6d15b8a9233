// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedpresets.h"

#include "setupcodec.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString kGroup = QStringLiteral("controles");
const QString kLastGroup = QStringLiteral("ultimaConfiguracion");
// More than any set-up holds: a group edited into something else is not read.
constexpr int kMaxLastEntries = 200;

} // namespace

QVariantMap presetToMap(const Preset &p)
{
    QVariantMap map = setupToMap(p.setup);
    map.insert(QStringLiteral("nombre"), p.name);
    return map;
}

std::optional<Preset> presetFromMap(const QVariantMap &map)
{
    Preset p;
    p.name = map.value(QStringLiteral("nombre")).toString().trimmed();
    p.whole = true;
    if (p.name.isEmpty())
        return std::nullopt;
    const std::optional<Setup> setup = setupFromMap(map);
    if (!setup)
        return std::nullopt;
    p.setup = *setup;
    return p;
}

Preset presetInForce(const ClockState &state, const QString &name)
{
    Preset p;
    p.name = name;
    p.setup = setupOf(state);
    p.whole = true;
    // Without stages their fields are not kept.
    TimeControl &c = p.setup.control;
    if (c.stageCount < 2)
        c.stage1Moves = c.stage2Minutes = c.stage2Moves = c.stage3Minutes = 0;
    return p;
}

QString SavedPresets::file()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u'/'
        + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

SavedPresets SavedPresets::read(QSettings &settings)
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

void SavedPresets::write(QSettings &settings, const std::vector<Preset> &presets)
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

std::optional<KeptSetUp> readLastSetUp(QSettings &settings)
{
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    QVariantMap map;
    settings.beginGroup(kLastGroup);
    const QStringList keys = settings.allKeys();
    if (keys.size() <= kMaxLastEntries) {
        for (const QString &key : keys)
            map.insert(key, settings.value(key));
    }
    settings.endGroup();
    if (map.isEmpty())
        return std::nullopt;
    return keptSetUpFromMap(map);
}

void writeLastSetUp(QSettings &settings, const KeptSetUp &kept)
{
    settings.remove(kLastGroup);
    settings.beginGroup(kLastGroup);
    const QVariantMap map = keptSetUpToMap(kept);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
    settings.sync();
}
