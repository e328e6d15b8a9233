// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedpresets.h"

#include "timecontrol.h"
#include "timingmethod.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Turns presets into flat maps of whole numbers and back, and keeps a list of them as an array in
// a settings file. The table kValues drives both directions: presetToMap() stores the entries a
// preset uses, and presetFromMap() reads them in the table's order, checks them and rejects the
// preset if one does not fit. SavedPresets::write() and read() carry those maps to and from
// QSettings, with read() counting the entries it had to drop. presetInForce() makes a preset from
// a clock's state instead.
const QString kGroup = QStringLiteral("controles");

// A whole number within [low, high], else nullopt. Texts of whole numbers
// (as a hand-edited file holds them) are whole numbers; "5.5", "" and "x" are not.
std::optional<int> wholeNumber(const QVariant &value, int low, int high)
{
    // Goes through text because QVariant's own toInt() would round a stored 5.5 instead of
    // refusing it.
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

int stagesOf(const Preset &p) { return p.setup.control.stageCount; }
bool hasMode(const Preset &p, std::size_t stage) { return p.setup.method.stageTiming[stage].mode != DelayMode::None; }
// A stage played with Fischer with a cap.
bool hasCap(const Preset &p)
{
    const auto &t = p.setup.method.stageTiming;
    // Looks only at the stages in play; the clamp keeps the end of the range inside the
    // three-element array whatever stageCount holds.
    return std::any_of(t.begin(), t.begin() + std::clamp(p.setup.control.stageCount, 1, 3),
                       [](const StageTiming &s) { return s.mode == DelayMode::CappedFischer; });
}
Overtime overtimeOf(const Preset &p) { return p.setup.method.overtime; }

// One stored value of a preset: its key, its range, where it lives, and
// whether the preset uses it (an unused key is neither written nor read).
// A key that an older file lacks reads as `whenMissing` of the preset read
// so far; without it the key must be there.
struct StoredValue
{
    const char *key;
    // Both limits are allowed values. They are checked on reading, not on writing.
    int low, high;
    // Plain function pointers, so the lambdas in the table cannot capture anything.
    int (*get)(const Setup &);
    void (*set)(Setup &, int);
    // While reading, the preset is only filled up to the row before, so this may depend on earlier
    // rows alone.
    bool (*used)(const Preset &);
    // Null makes the key compulsory wherever the preset uses it.
    int (*whenMissing)(const Preset &);
};

bool always(const Preset &) { return true; }
// The value of a missing key whose 0 stands for the first choice, such as no stage mode or no
// overtime method.
int none(const Preset &) { return 0; }

// "modo" is the "Modo" list's index, counted from Fischer.
constexpr int kFirstMode = int(DelayMode::Fischer);

// The order of the rows matters: "etapas" comes before the stage fields, each "modoEtapa" before
// its "segundosEtapa", both before "topeMinutos", and "metodo" before the fields of its method. A
// row moved ahead of the one it depends on would be judged by a default. The keys are the file's
// format, so renaming one makes older files lack it.
const StoredValue kValues[] = {
    {"minutos1", 0, kMaxMinutes, [](const Setup &s) { return int(s.time1.minutos); },
     [](Setup &s, int v) { s.time1.minutos = std::uint8_t(v); }, always, nullptr},
    {"segundos1", 0, kMaxSeconds, [](const Setup &s) { return int(s.time1.segundos); },
     [](Setup &s, int v) { s.time1.segundos = std::int8_t(v); }, always, nullptr},
    {"minutos2", 0, kMaxMinutes, [](const Setup &s) { return int(s.time2.minutos); },
     [](Setup &s, int v) { s.time2.minutos = std::uint8_t(v); }, always, nullptr},
    {"segundos2", 0, kMaxSeconds, [](const Setup &s) { return int(s.time2.segundos); },
     [](Setup &s, int v) { s.time2.segundos = std::int8_t(v); }, always, nullptr},
    {"incremento", 0, kMaxStageSeconds, [](const Setup &s) { return s.increment; },
     [](Setup &s, int v) { s.increment = v; }, always, nullptr},
    // Older files kept the seconds only while "Usar incremento" was checked.
    {"usarIncremento", 0, 1, [](const Setup &s) { return int(s.incrementOn); },
     [](Setup &s, int v) { s.incrementOn = v != 0; }, always,
     [](const Preset &p) { return int(p.setup.increment > 0); }},
    {"modo", 0, int(DelayMode::SimpleDelay) - kFirstMode,
     [](const Setup &s) { return int(s.control.delayMode) - kFirstMode; },
     [](Setup &s, int v) { s.control.delayMode = DelayMode(v + kFirstMode); }, always, nullptr},
    {"incrementoPrimera", 0, 1, [](const Setup &s) { return int(s.control.firstPressIncrement); },
     [](Setup &s, int v) { s.control.firstPressIncrement = v != 0; }, always, [](const Preset &) { return 1; }},
    {"etapas", 1, 3, [](const Setup &s) { return s.control.stageCount; },
     [](Setup &s, int v) { s.control.stageCount = v; }, always, nullptr},
    {"jugadasEtapa1", 1, kMaxStageMoves, [](const Setup &s) { return s.control.stage1Moves; },
     [](Setup &s, int v) { s.control.stage1Moves = v; }, [](const Preset &p) { return stagesOf(p) >= 2; }, nullptr},
    {"minutosEtapa2", 0, kMaxStageMinutes, [](const Setup &s) { return s.control.stage2Minutes; },
     [](Setup &s, int v) { s.control.stage2Minutes = v; }, [](const Preset &p) { return stagesOf(p) >= 2; }, nullptr},
    {"jugadasEtapa2", 1, kMaxStageMoves, [](const Setup &s) { return s.control.stage2Moves; },
     [](Setup &s, int v) { s.control.stage2Moves = v; }, [](const Preset &p) { return stagesOf(p) == 3; }, nullptr},
    {"minutosEtapa3", 0, kMaxStageMinutes, [](const Setup &s) { return s.control.stage3Minutes; },
     [](Setup &s, int v) { s.control.stage3Minutes = v; }, [](const Preset &p) { return stagesOf(p) == 3; }, nullptr},
    {"alCaer", 0, int(FlagFallAction::StopClocks), [](const Setup &s) { return int(s.control.flagFall); },
     [](Setup &s, int v) { s.control.flagFall = FlagFallAction(v); }, always, none},
    // The timing method: a mode per stage, an overtime method.
    {"modoEtapa1", 0, int(DelayMode::CappedFischer), [](const Setup &s) { return int(s.method.stageTiming[0].mode); },
     [](Setup &s, int v) { s.method.stageTiming[0].mode = DelayMode(v); }, always, none},
    {"segundosEtapa1", 0, kMaxStageSeconds, [](const Setup &s) { return s.method.stageTiming[0].seconds; },
     [](Setup &s, int v) { s.method.stageTiming[0].seconds = v; }, [](const Preset &p) { return hasMode(p, 0); },
     nullptr},
    {"modoEtapa2", 0, int(DelayMode::CappedFischer), [](const Setup &s) { return int(s.method.stageTiming[1].mode); },
     [](Setup &s, int v) { s.method.stageTiming[1].mode = DelayMode(v); }, always, none},
    {"segundosEtapa2", 0, kMaxStageSeconds, [](const Setup &s) { return s.method.stageTiming[1].seconds; },
     [](Setup &s, int v) { s.method.stageTiming[1].seconds = v; }, [](const Preset &p) { return hasMode(p, 1); },
     nullptr},
    {"modoEtapa3", 0, int(DelayMode::CappedFischer), [](const Setup &s) { return int(s.method.stageTiming[2].mode); },
     [](Setup &s, int v) { s.method.stageTiming[2].mode = DelayMode(v); }, always, none},
    {"segundosEtapa3", 0, kMaxStageSeconds, [](const Setup &s) { return s.method.stageTiming[2].seconds; },
     [](Setup &s, int v) { s.method.stageTiming[2].seconds = v; }, [](const Preset &p) { return hasMode(p, 2); },
     nullptr},
    {"topeMinutos", 1, kMaxStageMinutes, [](const Setup &s) { return s.method.capMinutes; },
     [](Setup &s, int v) { s.method.capMinutes = v; }, hasCap, nullptr},
    {"metodo", 0, int(Overtime::CountUp), [](const Setup &s) { return int(s.method.overtime); },
     [](Setup &s, int v) { s.method.overtime = Overtime(v); }, always, none},
    {"periodos", 1, kMaxPeriods, [](const Setup &s) { return s.method.periods; },
     [](Setup &s, int v) { s.method.periods = v; }, [](const Preset &p) { return overtimeOf(p) == Overtime::ByoYomi; },
     nullptr},
    {"segundosPeriodo", 1, kMaxPeriodSeconds, [](const Setup &s) { return s.method.periodSeconds; },
     [](Setup &s, int v) { s.method.periodSeconds = v; },
     [](const Preset &p) { return overtimeOf(p) == Overtime::ByoYomi; }, nullptr},
    {"jugadasPeriodo", 1, kMaxStageMoves, [](const Setup &s) { return s.method.canadianMoves; },
     [](Setup &s, int v) { s.method.canadianMoves = v; },
     [](const Preset &p) { return overtimeOf(p) == Overtime::Canadian; }, nullptr},
    {"minutosPeriodo", 1, kMaxStageMinutes, [](const Setup &s) { return s.method.canadianMinutes; },
     [](Setup &s, int v) { s.method.canadianMinutes = v; },
     [](const Preset &p) { return overtimeOf(p) == Overtime::Canadian; }, nullptr},
    // The low-time warning: -1 automatic, 0 none, else seconds.
    {"aviso1", kAutomaticWarning, kMaxWarningSeconds, [](const Setup &s) { return s.warning.seconds1; },
     [](Setup &s, int v) { s.warning.seconds1 = v; }, always, [](const Preset &) { return kAutomaticWarning; }},
    {"aviso2", kAutomaticWarning, kMaxWarningSeconds, [](const Setup &s) { return s.warning.seconds2; },
     [](Setup &s, int v) { s.warning.seconds2 = v; }, always, [](const Preset &) { return kAutomaticWarning; }},
    {"contarPrincipal", 0, 1, [](const Setup &s) { return int(s.warning.countMainTime); },
     [](Setup &s, int v) { s.warning.countMainTime = v != 0; }, always, none},
};

} // namespace

// Leaves out what the preset does not use: with one stage no "jugadasEtapa1" is stored, and
// without byo-yomi no "periodos".
QVariantMap presetToMap(const Preset &p)
{
    QVariantMap map{{QStringLiteral("nombre"), p.name}};
    for (const StoredValue &value : kValues) {
        if (value.used(p))
            map.insert(QLatin1String(value.key), value.get(p.setup));
    }
    return map;
}

// All or nothing: a missing name, a value out of range or a missing compulsory key gives nullopt,
// never a half-filled preset.
std::optional<Preset> presetFromMap(const QVariantMap &map)
{
    Preset p;
    p.name = map.value(QStringLiteral("nombre")).toString().trimmed();
    // Read presets are own controls, so they bring their warning and flag-fall choice; older files
    // get these from whenMissing.
    p.whole = true;
    if (p.name.isEmpty())
        return std::nullopt;
    // In the table's order, so that whether a key is used is known from
    // the keys before it.
    for (const StoredValue &value : kValues) {
        // A leftover key that the preset does not use is skipped unchecked, so even a bad value in
        // it does no harm to the rest.
        if (!value.used(p))
            continue;
        const auto found = map.constFind(QLatin1String(value.key));
        std::optional<int> number;
        // The fallback is for an absent key only. Without "usarIncremento", an "incremento" of 5
        // gives 1 and one of 0 gives 0; a stored "usarIncremento" of 2 is out of range and rejects
        // the preset.
        if (found != map.constEnd())
            number = wholeNumber(*found, value.low, value.high);
        else if (value.whenMissing)
            number = value.whenMissing(p);
        if (!number)
            return std::nullopt;
        // Stored at once, because the later rows' used and whenMissing look at it.
        value.set(p.setup, *number);
    }
    // An overtime method is played in one stage without a stage mode.
    if (overtimeOf(p) != Overtime::None && (stagesOf(p) > 1 || hasMode(p, 0) || hasMode(p, 1) || hasMode(p, 2)))
        return std::nullopt;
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
    // Clears what an earlier set-up may have left in them. With two stages or more the fields stay
    // as they are, and presetToMap() leaves out the third stage's when there are only two.
    if (c.stageCount < 2)
        c.stage1Moves = c.stage2Minutes = c.stage2Moves = c.stage3Minutes = 0;
    return p;
}

// Only puts the path together, named after the application; it neither opens nor creates the file.
QString SavedPresets::file()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u'/'
        + QCoreApplication::applicationName() + QStringLiteral(".conf");
}

SavedPresets SavedPresets::read(QSettings &settings)
{
    SavedPresets saved;
    // A file that cannot be read or parsed counts as one unreadable entry, so the caller can tell
    // it from an empty list.
    if (settings.status() != QSettings::NoError) {
        saved.unreadable = 1;
        return saved;
    }
    // The entries present, in order: a size written beyond them (a file
    // edited by hand) is not walked through.
    settings.beginGroup(kGroup);
    // QSettings names an array's entries "1", "2" and so on, but setArrayIndex() counts from 0:
    // group "3" becomes index 2. Groups with other names are passed over.
    std::vector<int> present;
    for (const QString &group : settings.childGroups()) {
        bool isNumber = false;
        const int index = group.toInt(&isNumber);
        if (isNumber && index >= 1)
            present.push_back(index - 1);
    }
    settings.endGroup();
    // Group names come as text, where "10" sorts before "2". Numeric order restores the saved
    // order and lets the loop below stop at the first index past the end.
    std::sort(present.begin(), present.end());
    // The stored size, or 0 when there is none, in which case no entry is read.
    const int count = settings.beginReadArray(kGroup);
    for (const int i : present) {
        // Entries past the stored size do not belong to the list; as the indices are sorted, the
        // rest lie past it too.
        if (i >= count)
            break;
        settings.setArrayIndex(i);
        QVariantMap map;
        for (const QString &key : settings.childKeys())
            map.insert(key, settings.value(key));
        // A bad entry is counted and left out, and the ones after it are still read.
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
    // Clears the old array first. Otherwise a shorter list would leave old entries behind, and a
    // preset that uses fewer keys would keep those of the one stored before at its index.
    settings.remove(kGroup);
    // Giving the size here stores it even for an empty list, where no entry would set it.
    settings.beginWriteArray(kGroup, int(presets.size()));
    for (int i = 0; i < int(presets.size()); ++i) {
        settings.setArrayIndex(i);
        const QVariantMap map = presetToMap(presets[std::size_t(i)]);
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            settings.setValue(it.key(), it.value());
    }
    settings.endArray();
    // Writes to the file now instead of at some later moment, so that settings.status() tells the
    // caller whether it worked.
    settings.sync();
}
