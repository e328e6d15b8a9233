// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedpresets.h"

#include "timecontrol.h"
#include "timingmethod.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString kGroup = QStringLiteral("controles");

// A whole number within [low, high], else nullopt. Texts of whole numbers
// (as a hand-edited file holds them) are whole numbers; "5.5", "" and "x" are not.
std::optional<int> wholeNumber(const QVariant &value, int low, int high)
{
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

int stagesOf(const Preset &p) { return p.control.stageCount; }
bool hasMode(const Preset &p, std::size_t stage) { return p.method.stageTiming[stage].mode != DelayMode::None; }

// One stored value of a preset: its key, its range, where it lives, and
// whether the preset uses it (an unused key is neither written nor read).
// A key written before it existed (an older file) reads as its default.
struct StoredValue
{
    const char *key;
    int low, high;
    int (*get)(const Preset &);
    void (*set)(Preset &, int);
    bool (*used)(const Preset &);
    std::optional<int> whenMissing; // nullopt: the key must be there
};

bool always(const Preset &) { return true; }

// "modo" is the "Modo" list's index: 0 Fischer, 1 Bronstein, 2 simple delay.
constexpr int kFirstMode = int(DelayMode::Fischer);

const StoredValue kValues[] = {
    {"minutos1", 0, kMaxMinutes, [](const Preset &p) { return int(p.time1.minutos); },
     [](Preset &p, int v) { p.time1.minutos = std::uint8_t(v); }, always, std::nullopt},
    {"segundos1", 0, kMaxSeconds, [](const Preset &p) { return int(p.time1.segundos); },
     [](Preset &p, int v) { p.time1.segundos = std::int8_t(v); }, always, std::nullopt},
    {"minutos2", 0, kMaxMinutes, [](const Preset &p) { return int(p.time2.minutos); },
     [](Preset &p, int v) { p.time2.minutos = std::uint8_t(v); }, always, std::nullopt},
    {"segundos2", 0, kMaxSeconds, [](const Preset &p) { return int(p.time2.segundos); },
     [](Preset &p, int v) { p.time2.segundos = std::int8_t(v); }, always, std::nullopt},
    {"incremento", 0, kMaxStageSeconds, [](const Preset &p) { return p.incrementSeconds; },
     [](Preset &p, int v) { p.incrementSeconds = v; }, always, std::nullopt},
    {"modo", 0, int(DelayMode::SimpleDelay) - kFirstMode,
     [](const Preset &p) { return int(p.control.delayMode) - kFirstMode; },
     [](Preset &p, int v) { p.control.delayMode = DelayMode(v + kFirstMode); }, always, std::nullopt},
    {"incrementoPrimera", 0, 1, [](const Preset &p) { return int(p.control.firstPressIncrement); },
     [](Preset &p, int v) { p.control.firstPressIncrement = v != 0; }, always, 1},
    {"etapas", 1, 3, [](const Preset &p) { return p.control.stageCount; },
     [](Preset &p, int v) { p.control.stageCount = v; }, always, std::nullopt},
    {"jugadasEtapa1", 1, kMaxStageMoves, [](const Preset &p) { return p.control.stage1Moves; },
     [](Preset &p, int v) { p.control.stage1Moves = v; }, [](const Preset &p) { return stagesOf(p) >= 2; },
     std::nullopt},
    {"minutosEtapa2", 0, kMaxStageMinutes, [](const Preset &p) { return p.control.stage2Minutes; },
     [](Preset &p, int v) { p.control.stage2Minutes = v; }, [](const Preset &p) { return stagesOf(p) >= 2; },
     std::nullopt},
    {"jugadasEtapa2", 1, kMaxStageMoves, [](const Preset &p) { return p.control.stage2Moves; },
     [](Preset &p, int v) { p.control.stage2Moves = v; }, [](const Preset &p) { return stagesOf(p) == 3; },
     std::nullopt},
    {"minutosEtapa3", 0, kMaxStageMinutes, [](const Preset &p) { return p.control.stage3Minutes; },
     [](Preset &p, int v) { p.control.stage3Minutes = v; }, [](const Preset &p) { return stagesOf(p) == 3; },
     std::nullopt},
    // The timing method: a mode per stage, an overtime method.
    {"modoEtapa1", 0, int(DelayMode::SimpleDelay), [](const Preset &p) { return int(p.method.stageTiming[0].mode); },
     [](Preset &p, int v) { p.method.stageTiming[0].mode = DelayMode(v); }, always, 0},
    {"segundosEtapa1", 0, kMaxStageSeconds, [](const Preset &p) { return p.method.stageTiming[0].seconds; },
     [](Preset &p, int v) { p.method.stageTiming[0].seconds = v; }, [](const Preset &p) { return hasMode(p, 0); },
     std::nullopt},
    {"modoEtapa2", 0, int(DelayMode::SimpleDelay), [](const Preset &p) { return int(p.method.stageTiming[1].mode); },
     [](Preset &p, int v) { p.method.stageTiming[1].mode = DelayMode(v); }, always, 0},
    {"segundosEtapa2", 0, kMaxStageSeconds, [](const Preset &p) { return p.method.stageTiming[1].seconds; },
     [](Preset &p, int v) { p.method.stageTiming[1].seconds = v; }, [](const Preset &p) { return hasMode(p, 1); },
     std::nullopt},
    {"modoEtapa3", 0, int(DelayMode::SimpleDelay), [](const Preset &p) { return int(p.method.stageTiming[2].mode); },
     [](Preset &p, int v) { p.method.stageTiming[2].mode = DelayMode(v); }, always, 0},
    {"segundosEtapa3", 0, kMaxStageSeconds, [](const Preset &p) { return p.method.stageTiming[2].seconds; },
     [](Preset &p, int v) { p.method.stageTiming[2].seconds = v; }, [](const Preset &p) { return hasMode(p, 2); },
     std::nullopt},
    {"metodo", 0, int(Overtime::CountUp), [](const Preset &p) { return int(p.method.overtime); },
     [](Preset &p, int v) { p.method.overtime = Overtime(v); }, always, 0},
    {"periodos", 1, kMaxPeriods, [](const Preset &p) { return p.method.periods; },
     [](Preset &p, int v) { p.method.periods = v; },
     [](const Preset &p) { return p.method.overtime == Overtime::ByoYomi; }, std::nullopt},
    {"segundosPeriodo", 1, kMaxPeriodSeconds, [](const Preset &p) { return p.method.periodSeconds; },
     [](Preset &p, int v) { p.method.periodSeconds = v; },
     [](const Preset &p) { return p.method.overtime == Overtime::ByoYomi; }, std::nullopt},
    {"jugadasPeriodo", 1, kMaxStageMoves, [](const Preset &p) { return p.method.canadianMoves; },
     [](Preset &p, int v) { p.method.canadianMoves = v; },
     [](const Preset &p) { return p.method.overtime == Overtime::Canadian; }, std::nullopt},
    {"minutosPeriodo", 1, kMaxStageMinutes, [](const Preset &p) { return p.method.canadianMinutes; },
     [](Preset &p, int v) { p.method.canadianMinutes = v; },
     [](const Preset &p) { return p.method.overtime == Overtime::Canadian; }, std::nullopt},
};

} // namespace

QVariantMap presetToMap(const Preset &p)
{
    QVariantMap map{{QStringLiteral("nombre"), p.name}};
    for (const StoredValue &value : kValues) {
        if (value.used(p))
            map.insert(QLatin1String(value.key), value.get(p));
    }
    return map;
}

std::optional<Preset> presetFromMap(const QVariantMap &map)
{
    Preset p;
    p.name = map.value(QStringLiteral("nombre")).toString().trimmed();
    if (p.name.isEmpty())
        return std::nullopt;
    // In the table's order, so that whether a key is used is known from
    // the keys before it.
    for (const StoredValue &value : kValues) {
        if (!value.used(p))
            continue;
        const auto found = map.constFind(QLatin1String(value.key));
        const std::optional<int> number = found != map.constEnd() ? wholeNumber(*found, value.low, value.high)
                                                                  : value.whenMissing;
        if (!number)
            return std::nullopt;
        value.set(p, *number);
    }
    // An overtime method is played in one stage without a stage mode.
    if (p.method.overtime != Overtime::None && (stagesOf(p) > 1 || hasMode(p, 0) || hasMode(p, 1) || hasMode(p, 2)))
        return std::nullopt;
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
    p.method = state.method;
    p.method.stages = {};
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
