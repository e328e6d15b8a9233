// SPDX-License-Identifier: GPL-3.0-or-later
#include "setupcodec.h"

#include "timecontrol.h"
#include "timingmethod.h"

#include <array>
#include <tuple>

namespace {

// A whole number within [low, high], else nullopt. Texts of whole numbers
// (as a hand-edited file holds them) are whole numbers; "5.5", "" and "x" are not.
std::optional<int> wholeNumber(const QVariant &value, int low, int high)
{
    // Going through text lets a stored int and its written form read alike: 7 and " 7 " both give
    // 7. A missing value becomes an empty text and a number too large for int fails the
    // conversion, so both end as nullopt.
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

int stagesOf(const Setup &s) { return s.control.stageCount; }
// Looks at the stage's mode whether or not the stage count reaches that stage.
bool hasMode(const Setup &s, std::size_t stage) { return s.method.stageTiming[stage].mode != DelayMode::None; }
// A stage played with Fischer with a cap.
bool hasCap(const Setup &s)
{
    const auto &t = s.method.stageTiming;
    // The clamp keeps the end of the search inside the array for any stage count. Only stages that
    // are played count: with one stage, a capped mode on stage 3 does not bring "topeMinutos" into
    // use, though "segundosEtapa3" is still stored.
    return std::any_of(t.begin(), t.begin() + std::clamp(s.control.stageCount, 1, 3),
                       [](const StageTiming &stage) { return stage.mode == DelayMode::CappedFischer; });
}
Overtime overtimeOf(const Setup &s) { return s.method.overtime; }

// One stored value of a set-up: its key, its range, where it lives, and
// whether the set-up uses it (an unused key is neither written nor read).
// A key that an older file lacks reads as `whenMissing` of the set-up read
// so far; without it the key must be there.
struct StoredValue
{
    // The name in the files players already have; under another name, their value would count as
    // missing.
    const char *key;
    // Both ends are allowed. They are checked on reading only, before set is called, so set may
    // cast without checking.
    int low, high;
    int (*get)(const Setup &);
    void (*set)(Setup &, int);
    // On writing it sees the complete set-up, on reading only what the entries above have set. It
    // may therefore depend on earlier entries alone, or the two directions would disagree about
    // which keys exist.
    bool (*used)(const Setup &);
    // nullptr makes the key required: a set-up that uses it and lacks it is refused.
    int (*whenMissing)(const Setup &);
};

bool always(const Setup &) { return true; }
// As whenMissing it gives 0, which for a list is its first enumerator and for a switch is off.
int none(const Setup &) { return 0; }

// "modo" is the "Modo" list's index, counted from Fischer.
constexpr int kFirstMode = int(DelayMode::Fischer);

// The order matters on reading. "incremento" comes before "usarIncremento", which when missing is
// derived from it: 5 seconds give on, 0 gives off. "etapas" comes before the stages' moves and
// minutes, each stage's mode before its seconds, all the modes before "topeMinutos", and "metodo"
// before the numbers of its overtime. Lists are stored as their enumerators' numbers ("modo" less
// kFirstMode), so reordering one of those enums changes what existing files mean.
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
     [](const Setup &p) { return int(p.increment > 0); }},
    {"modo", 0, int(DelayMode::SimpleDelay) - kFirstMode,
     [](const Setup &s) { return int(s.control.delayMode) - kFirstMode; },
     [](Setup &s, int v) { s.control.delayMode = DelayMode(v + kFirstMode); }, always, nullptr},
    // Older files kept only whether the starting press gave the increment
    // (withIncrementStart below).
    {"incrementoInicio", 0, int(IncrementStart::AlsoFirstPress),
     [](const Setup &s) { return int(s.control.incrementStart); },
     [](Setup &s, int v) { s.control.incrementStart = IncrementStart(v); }, always, nullptr},
    {"etapas", 1, 3, [](const Setup &s) { return s.control.stageCount; },
     [](Setup &s, int v) { s.control.stageCount = v; }, always, nullptr},
    {"jugadasEtapa1", 1, kMaxStageMoves, [](const Setup &s) { return s.control.stage1Moves; },
     [](Setup &s, int v) { s.control.stage1Moves = v; }, [](const Setup &p) { return stagesOf(p) >= 2; }, nullptr},
    {"minutosEtapa2", 0, kMaxStageMinutes, [](const Setup &s) { return s.control.stage2Minutes; },
     [](Setup &s, int v) { s.control.stage2Minutes = v; }, [](const Setup &p) { return stagesOf(p) >= 2; }, nullptr},
    {"jugadasEtapa2", 1, kMaxStageMoves, [](const Setup &s) { return s.control.stage2Moves; },
     [](Setup &s, int v) { s.control.stage2Moves = v; }, [](const Setup &p) { return stagesOf(p) == 3; }, nullptr},
    {"minutosEtapa3", 0, kMaxStageMinutes, [](const Setup &s) { return s.control.stage3Minutes; },
     [](Setup &s, int v) { s.control.stage3Minutes = v; }, [](const Setup &p) { return stagesOf(p) == 3; }, nullptr},
    {"alCaer", 0, int(FlagFallAction::StopClocks), [](const Setup &s) { return int(s.control.flagFall); },
     [](Setup &s, int v) { s.control.flagFall = FlagFallAction(v); }, always, none},
    // The timing method: a mode per stage, an overtime method.
    {"modoEtapa1", 0, int(DelayMode::CappedFischer), [](const Setup &s) { return int(s.method.stageTiming[0].mode); },
     [](Setup &s, int v) { s.method.stageTiming[0].mode = DelayMode(v); }, always, none},
    {"segundosEtapa1", 0, kMaxStageSeconds, [](const Setup &s) { return s.method.stageTiming[0].seconds; },
     [](Setup &s, int v) { s.method.stageTiming[0].seconds = v; }, [](const Setup &p) { return hasMode(p, 0); },
     nullptr},
    {"modoEtapa2", 0, int(DelayMode::CappedFischer), [](const Setup &s) { return int(s.method.stageTiming[1].mode); },
     [](Setup &s, int v) { s.method.stageTiming[1].mode = DelayMode(v); }, always, none},
    {"segundosEtapa2", 0, kMaxStageSeconds, [](const Setup &s) { return s.method.stageTiming[1].seconds; },
     [](Setup &s, int v) { s.method.stageTiming[1].seconds = v; }, [](const Setup &p) { return hasMode(p, 1); },
     nullptr},
    {"modoEtapa3", 0, int(DelayMode::CappedFischer), [](const Setup &s) { return int(s.method.stageTiming[2].mode); },
     [](Setup &s, int v) { s.method.stageTiming[2].mode = DelayMode(v); }, always, none},
    {"segundosEtapa3", 0, kMaxStageSeconds, [](const Setup &s) { return s.method.stageTiming[2].seconds; },
     [](Setup &s, int v) { s.method.stageTiming[2].seconds = v; }, [](const Setup &p) { return hasMode(p, 2); },
     nullptr},
    {"topeMinutos", 1, kMaxStageMinutes, [](const Setup &s) { return s.method.capMinutes; },
     [](Setup &s, int v) { s.method.capMinutes = v; }, hasCap, nullptr},
    {"metodo", 0, int(Overtime::CountUp), [](const Setup &s) { return int(s.method.overtime); },
     [](Setup &s, int v) { s.method.overtime = Overtime(v); }, always, none},
    {"periodos", 1, kMaxPeriods, [](const Setup &s) { return s.method.periods; },
     [](Setup &s, int v) { s.method.periods = v; }, [](const Setup &p) { return overtimeOf(p) == Overtime::ByoYomi; },
     nullptr},
    {"segundosPeriodo", 1, kMaxPeriodSeconds, [](const Setup &s) { return s.method.periodSeconds; },
     [](Setup &s, int v) { s.method.periodSeconds = v; },
     [](const Setup &p) { return overtimeOf(p) == Overtime::ByoYomi; }, nullptr},
    {"jugadasPeriodo", 1, kMaxStageMoves, [](const Setup &s) { return s.method.canadianMoves; },
     [](Setup &s, int v) { s.method.canadianMoves = v; },
     [](const Setup &p) { return overtimeOf(p) == Overtime::Canadian; }, nullptr},
    {"minutosPeriodo", 1, kMaxStageMinutes, [](const Setup &s) { return s.method.canadianMinutes; },
     [](Setup &s, int v) { s.method.canadianMinutes = v; },
     [](const Setup &p) { return overtimeOf(p) == Overtime::Canadian; }, nullptr},
    // The low-time warning: -1 automatic, 0 none, else seconds.
    {"aviso1", kAutomaticWarning, kMaxWarningSeconds, [](const Setup &s) { return s.warning.seconds1; },
     [](Setup &s, int v) { s.warning.seconds1 = v; }, always, [](const Setup &) { return kAutomaticWarning; }},
    {"aviso2", kAutomaticWarning, kMaxWarningSeconds, [](const Setup &s) { return s.warning.seconds2; },
     [](Setup &s, int v) { s.warning.seconds2 = v; }, always, [](const Setup &) { return kAutomaticWarning; }},
    {"contarPrincipal", 0, 1, [](const Setup &s) { return int(s.warning.countMainTime); },
     [](Setup &s, int v) { s.warning.countMainTime = v != 0; }, always, none},
};

// The values kept beside the set-up.
const QString kName1 = QStringLiteral("nombre1");
const QString kName2 = QStringLiteral("nombre2");
const QString kInput = QStringLiteral("entrada");
const QString kKey1 = QStringLiteral("tecla1");
const QString kKey2 = QStringLiteral("tecla2");
const QString kPort = QStringLiteral("puerto");
// Written by every set-up; no field of the earlier form had this name.
const QString kStages = QStringLiteral("etapas");
// Counted in UTF-16 units, as QString::size counts them. Both stored forms are held to it on
// reading.
constexpr qsizetype kMaxText = 1000;

// A text of at most kMaxText characters (a missing one is empty), else nullopt.
std::optional<QString> textOf(const QVariantMap &map, const QString &key, qsizetype longest = kMaxText)
{
    const QVariant value = map.value(key);
    // Absent is allowed, another type is not: a number is refused, and so is the string list that
    // QSettings' INI format makes of a text with unquoted commas.
    if (value.isValid() && value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString text = value.toString();
    // With longest at 1, as for the players' keys, a character that takes two UTF-16 units is
    // refused.
    if (text.size() > longest)
        return std::nullopt;
    return text;
}

// --- the form the earlier releases kept ---------------------------------------

// The configuration window's fields as they were named when that form was
// written, and the orders of its lists then. Fixed: a window renamed since
// does not change how those files read.
namespace earlier {
// The position is the number in the file: 0 is Fischer, 1 Bronstein, 2 SimpleDelay. These lists
// are spelled out so that reordering the enums cannot change how old files read.
const DelayMode kModes[] = {DelayMode::Fischer, DelayMode::Bronstein, DelayMode::SimpleDelay};
// This list starts with None, so the same index means another mode than in kModes: 1 is Fischer
// here and Bronstein there.
const DelayMode kStageModes[] = {DelayMode::None, DelayMode::Fischer, DelayMode::Bronstein, DelayMode::SimpleDelay};
const FlagFallAction kFlagFalls[] = {FlagFallAction::ResetClocks, FlagFallAction::StopClocks};
const Overtime kOvertimes[] = {Overtime::None, Overtime::ByoYomi, Overtime::Canadian, Overtime::Hourglass,
                               Overtime::CountUp};

QString text(const QVariantMap &form, const char *field)
{
    // A missing field reads as an empty text. For a flag that means false, for a list no choice
    // and so a refusal; for a number the empty text is passed on to Setup::check.
    return form.value(QLatin1String(field)).toString();
}

bool flag(const QVariantMap &form, const char *field)
{
    // A stored bool and the text "true" read alike, since QVariant turns true into that text.
    // Anything else is false, including "True" and "1".
    return text(form, field) == QLatin1String("true");
}

// A list's choice by its index; nullopt when the index is no choice of it.
template<typename T, std::size_t N>
std::optional<T> chosen(const QVariantMap &form, const char *field, const T (&choices)[N])
{
    // N comes from the list itself, so the bound follows its length: for "modo", with three modes,
    // index 2 gives SimpleDelay and index 3 is refused.
    bool ok = false;
    const int index = text(form, field).toInt(&ok);
    if (!ok || index < 0 || index >= int(N))
        return std::nullopt;
    return choices[index];
}

std::optional<KeptSetUp> read(const QVariantMap &form)
{
    // The list choices are read first because the texts below need definite values. The numbers
    // stay as text, so that their ranges and the rules between fields are left to Setup::check.
    const auto mode = chosen(form, "modo", kModes);
    const auto flagFall = chosen(form, "alCaer", kFlagFalls);
    const auto overtime = chosen(form, "metodo", kOvertimes);
    const std::array stageModes{chosen(form, "modoEtapa1", kStageModes), chosen(form, "modoEtapa2", kStageModes),
                                chosen(form, "modoEtapa3", kStageModes)};
    // All three stage modes must be readable, even when only one stage is played.
    if (!mode || !flagFall || !overtime || !stageModes[0] || !stageModes[1] || !stageModes[2])
        return std::nullopt;

    SetupTexts texts;
    texts.incremento = text(form, "valor");
    texts.times = {text(form, "minutos1"), text(form, "segundos1"), text(form, "minutos2"), text(form, "segundos2")};
    texts.incrementOn = flag(form, "usarinc");
    TimeControlTexts &c = texts.control;
    c.delayMode = *mode;
    // Without "usaretapas" there is one stage, whatever "resto2" says. With it, "resto2" set means
    // the second stage is the last, giving 2, and otherwise there are 3.
    c.stageCount = !flag(form, "usaretapas") ? 1 : flag(form, "resto2") ? 2 : 3;
    c.stage1Moves = text(form, "jugadas1");
    c.stage2Moves = text(form, "jugadas2");
    c.stage2Minutes = text(form, "minutosEtapa2");
    c.stage3Minutes = text(form, "minutosEtapa3");
    c.warning1 = text(form, "aviso1");
    c.warning2 = text(form, "aviso2");
    c.countMainTime = flag(form, "contarPrincipal");
    c.incrementStart = flag(form, "incPrimera") ? IncrementStart::AlsoFirstPress : IncrementStart::AfterEachMove;
    c.flagFall = *flagFall;
    TimingMethodTexts &m = texts.method;
    m.stageModes = {*stageModes[0], *stageModes[1], *stageModes[2]};
    m.stageSeconds = {text(form, "segundosEtapa1"), text(form, "segundosEtapa2"), text(form, "segundosEtapa3")};
    m.overtime = *overtime;
    m.periods = text(form, "periodos");
    m.periodSeconds = text(form, "segundosPeriodo");
    m.canadianMoves = text(form, "jugadasPeriodo");
    m.canadianMinutes = text(form, "minutosPeriodo");
    // Nothing is copied to the result before this check accepts, so a single bad field refuses the
    // whole form.
    const SetupCheck check = Setup::check(texts);
    if (!check.accepted)
        return std::nullopt;

    KeptSetUp kept;
    kept.setup = check.setup;
    kept.names = {text(form, "nombre1"), text(form, "nombre2")};
    // When both flags are set the external buttons win over the keys; with neither, the input is
    // the mouse.
    kept.input = flag(form, "puerto")      ? InputMode::ExternalButtons
               : flag(form, "tecladoss") ? InputMode::Keys
                                         : InputMode::Mouse;
    kept.key1 = text(form, "teclas/tecla1");
    kept.key2 = text(form, "teclas/tecla2");
    // Not the "puerto" read above: that one is the flag choosing the external buttons, this one
    // the text naming the port.
    kept.port = text(form, "botonExterno/puerto");
    // Each key is one UTF-16 unit or empty, the same limit that textOf puts on the keys of the
    // present form.
    if (kept.key1.size() > 1 || kept.key2.size() > 1)
        return std::nullopt;
    for (const QString &value : {kept.names[0], kept.names[1], kept.port}) {
        // The same limit as textOf's default, so neither form lets in a longer text than the
        // other.
        if (value.size() > kMaxText)
            return std::nullopt;
    }
    return kept;
}
} // namespace earlier

} // namespace

QVariantMap setupToMap(const Setup &setup)
{
    QVariantMap map;
    for (const StoredValue &value : kValues) {
        // A one-stage set-up gets no "jugadasEtapa1" or "minutosEtapa2", and one without byo-yomi
        // no "periodos". Reading skips the same keys, because it asks the same function.
        if (value.used(setup))
            map.insert(QLatin1String(value.key), value.get(setup));
    }
    return map;
}

namespace {

// A set-up written before "Incremento:" was a choice kept whether the
// starting press gave the increment, "incrementoPrimera" (missing: it
// did): 1 reads as AlsoFirstPress, 0 as AfterEachMove. An unreadable one
// is left for the table to refuse.
QVariantMap withIncrementStart(QVariantMap map)
{
    const QString key = QStringLiteral("incrementoInicio");
    // The newer key wins when both are present, even if its value turns out to be unreadable. The
    // map is a parameter by value, so the caller's stays as it was.
    if (map.contains(key))
        return map;
    // The default of 1 applies only when the old key is absent. One that is present but unreadable
    // leaves "incrementoInicio" out, and the table has no whenMissing for that key.
    const std::optional<int> firstPress = wholeNumber(map.value(QStringLiteral("incrementoPrimera"), 1), 0, 1);
    if (firstPress)
        map.insert(key, int(*firstPress != 0 ? IncrementStart::AlsoFirstPress : IncrementStart::AfterEachMove));
    return map;
}

} // namespace

std::optional<Setup> setupFromMap(const QVariantMap &stored)
{
    // Must come before the table is walked, because the table requires "incrementoInicio" and
    // knows nothing of the older key.
    const QVariantMap map = withIncrementStart(stored);
    // Starts at the defaults, and the fields of skipped keys keep them.
    Setup setup;
    // In the table's order, so that whether a key is used is known from
    // the keys before it.
    for (const StoredValue &value : kValues) {
        // A key that the set-up does not use is passed over even if the map holds it, so a
        // leftover "periodos" without byo-yomi neither sets anything nor causes a refusal.
        if (!value.used(setup))
            continue;
        const auto found = map.constFind(QLatin1String(value.key));
        std::optional<int> number;
        // A value that is present but unreadable or out of range is refused here; whenMissing
        // stands in for an absent key only.
        if (found != map.constEnd())
            number = wholeNumber(*found, value.low, value.high);
        else if (value.whenMissing)
            number = value.whenMissing(setup);
        if (!number)
            return std::nullopt;
        // Stored at once, because the entries that follow ask used and whenMissing about this same
        // set-up.
        value.set(setup, *number);
    }
    // An overtime method is played in one stage without a stage mode.
    if (overtimeOf(setup) != Overtime::None
        && (stagesOf(setup) > 1 || hasMode(setup, 0) || hasMode(setup, 1) || hasMode(setup, 2)))
        return std::nullopt;
    return setup;
}

bool operator==(const KeptSetUp &a, const KeptSetUp &b)
{
    return a.setup == b.setup && std::tie(a.names, a.input, a.key1, a.key2, a.port)
        == std::tie(b.names, b.input, b.key1, b.key2, b.port);
}

KeptSetUp keptSetUpInForce(const ClockState &state, const PlayerNames &names)
{
    // A unit of 0 means no key and must become an empty text: QString(QChar(0)) would be a text of
    // length 1 and would compare unequal to having no key.
    const auto key = [](char16_t unit) { return unit != 0 ? QString(QChar(unit)) : QString(); };
    KeptSetUp kept;
    kept.setup = setupOf(state);
    kept.names = names;
    // The state holds the mode as a number, converted here without a range check.
    kept.input = InputMode(state.modoTeclado);
    kept.key1 = key(state.teclaJugador1);
    kept.key2 = key(state.teclaJugador2);
    return kept;
}

QVariantMap keptSetUpToMap(const KeptSetUp &kept)
{
    // The keys inserted below must stay distinct from the table's, since insert replaces a value
    // already under the same key.
    QVariantMap map = setupToMap(kept.setup);
    map.insert(kName1, kept.names[0]);
    map.insert(kName2, kept.names[1]);
    // Stored as the enumerator's number, so the order of InputMode is part of the file format.
    map.insert(kInput, int(kept.input));
    map.insert(kKey1, kept.key1);
    map.insert(kKey2, kept.key2);
    map.insert(kPort, kept.port);
    return map;
}

std::optional<KeptSetUp> keptSetUpFromMap(const QVariantMap &map)
{
    // "etapas" is in use for every set-up, so setupToMap never leaves it out and its absence marks
    // the earlier form. An empty map goes this way too and is refused there, having no index for
    // its lists.
    if (!map.contains(kStages))
        return earlier::read(map);
    KeptSetUp kept;
    const std::optional<Setup> setup = setupFromMap(map);
    // The input mode is required: a missing one gives an empty text, which is no number. The
    // names, the keys and the port may be missing and then read as empty.
    const std::optional<int> input = wholeNumber(map.value(kInput), 0, int(InputMode::ExternalButtons));
    const std::optional<QString> name1 = textOf(map, kName1), name2 = textOf(map, kName2);
    const std::optional<QString> key1 = textOf(map, kKey1, 1), key2 = textOf(map, kKey2, 1);
    const std::optional<QString> port = textOf(map, kPort);
    // Everything is read before anything is kept, so a bad name or port refuses the set-up along
    // with it.
    if (!setup || !input || !name1 || !name2 || !key1 || !key2 || !port)
        return std::nullopt;
    kept.setup = *setup;
    kept.names = {*name1, *name2};
    kept.input = InputMode(*input);
    kept.key1 = *key1;
    kept.key2 = *key2;
    kept.port = *port;
    return kept;
}
