// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalcodec.h"

#include "timecontrol.h"
#include "timingmethod.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Every field of the clock state is in the journal. A field added to one of
// these records stops the build here (the bindings no longer match its
// fields, or ClockState's size changes on a 64-bit build): add it to the
// writing and the reading below and to tst_journal's comparison, then here.
[[maybe_unused]] void everyFieldIsJournalled(ClockCounters &c, PlayerTiming &t, GameProgress &g, TimeControl &tc,
                                             TimingMethod &m, StageTiming &st, LowTimeWarning &w, RecordRow &r,
                                             PressSnapshot &p, StartingTime &s)
{
    // A structured binding must name as many variables as the record has members, so one member
    // more or less does not compile. The names bind by position, in the order of declaration. The
    // function is there for the compiler alone: its body does nothing.
    [[maybe_unused]] auto &[turno, minuto1, minuto2, segundo1, segundo2, centesima1, centesima2, suma1, suma2] = c;
    [[maybe_unused]] auto &[main, inOvertime, periodsLeft, periodLeft, movesLeft, delayLeft] = t;
    [[maybe_unused]] auto &[started, moves, moveTicks, ticksSincePress, lowThreshold, lowWarned,
                            wentLowSide, periodUsedUpSide, recordedLeft, fallenSide, timing] = g;
    [[maybe_unused]] auto &[delayMode, stageCount, stage1Moves, stage2Moves, stage2Minutes, stage3Minutes,
                            incrementStart, flagFall] = tc;
    [[maybe_unused]] auto &[stages, stageTiming, overtime, periods, periodSeconds, canadianMoves, canadianMinutes,
                            capMinutes] = m;
    [[maybe_unused]] auto &[mode, seconds] = st;
    [[maybe_unused]] auto &[seconds1, seconds2, countMainTime] = w;
    [[maybe_unused]] auto &[number, player, used, left, credit, before, added, event, correction] = r;
    [[maybe_unused]] auto &[clocks, game] = p;
    [[maybe_unused]] auto &[minutos, segundos] = s;
}
// ClockState is also a ClockCounters (countersToJson takes it as one) with members of its own,
// which one structured binding cannot cover, so its size is compared instead. The pointer test
// limits this to 64-bit builds, as the size of its vectors depends on the pointer's.
static_assert(sizeof(void *) != 8 || sizeof(ClockState) == 320, "a field of ClockState is missing from the journal");

// A generous bound for any count of hundredths, moves or presses: far above
// what a game can reach (255:59.99 is 1 535 999), far below overflow.
constexpr int kMaxCount = 100'000'000;
// Bounds both the record's rows and the kept presses; Reader::array refuses a longer list before
// room is reserved for it.
constexpr int kMaxPresses = 1'000'000;
constexpr qsizetype kMaxNameLength = 1000;
// Compared with the set-up's number of keys before keptSetUpFromMap sees the map.
constexpr qsizetype kMaxFormEntries = 200;
constexpr int kMaxIncrementSeconds = 49; // as the configuration accepts it

// --- writing -------------------------------------------------------------

QJsonObject countersToJson(const ClockCounters &c)
{
    // Serves two places: a press keeps these keys in its "clocks" object, while stateToJson starts
    // its own object from them, so there they lie beside "caida1" and the rest. readCounters
    // expects the same keys in both.
    return {
        {QStringLiteral("turno"), c.turno},
        {QStringLiteral("minuto1"), c.minuto1},
        {QStringLiteral("segundo1"), c.segundo1},
        {QStringLiteral("centesima1"), c.centesima1},
        {QStringLiteral("suma1"), c.suma1},
        {QStringLiteral("minuto2"), c.minuto2},
        {QStringLiteral("segundo2"), c.segundo2},
        {QStringLiteral("centesima2"), c.centesima2},
        {QStringLiteral("suma2"), c.suma2},
    };
}

// Player 1's value comes first. T decides the JSON type: ints become numbers, which pairOf reads
// back, and bools become true or false, which flags insists on.
template<typename T>
QJsonArray pair(const std::array<T, 2> &values)
{
    return {values[0], values[1]};
}

QJsonObject timingToJson(const PlayerTiming &t)
{
    return {
        {QStringLiteral("main"), t.main},
        {QStringLiteral("inOvertime"), t.inOvertime},
        {QStringLiteral("periodsLeft"), t.periodsLeft},
        {QStringLiteral("periodLeft"), t.periodLeft},
        {QStringLiteral("movesLeft"), t.movesLeft},
        {QStringLiteral("delayLeft"), t.delayLeft},
    };
}

QJsonObject progressToJson(const GameProgress &g)
{
    // Each key here is required by readProgress, so a key renamed on one side alone makes the
    // journal unreadable. "timing" holds one object for each player, player 1's first.
    return {
        {QStringLiteral("started"), g.started},
        {QStringLiteral("moves"), pair(g.moves)},
        {QStringLiteral("moveTicks"), pair(g.moveTicks)},
        {QStringLiteral("ticksSincePress"), qint64(g.ticksSincePress)},
        {QStringLiteral("lowThreshold"), pair(g.lowThreshold)},
        {QStringLiteral("lowWarned"), pair(g.lowWarned)},
        {QStringLiteral("wentLowSide"), g.wentLowSide},
        {QStringLiteral("periodUsedUpSide"), g.periodUsedUpSide},
        {QStringLiteral("recordedLeft"), pair(g.recordedLeft)},
        {QStringLiteral("fallenSide"), g.fallenSide},
        {QStringLiteral("timing"), QJsonArray{timingToJson(g.timing[0]), timingToJson(g.timing[1])}},
    };
}

// Used for the state's own control and for the stages inside the timing method; readControl reads
// both. The delay mode must be at least 1: Fischer, 1, is stored as 0 and gets its 1 back on
// reading, while a mode of 0 would become -1, which the reader refuses.
QJsonObject controlToJson(const TimeControl &c)
{
    return {
        // Counted from Fischer, as "Modo" lists them: it offers no "none".
        {QStringLiteral("delayMode"), int(c.delayMode) - 1},
        {QStringLiteral("stageCount"), c.stageCount},
        {QStringLiteral("stage1Moves"), c.stage1Moves},
        {QStringLiteral("stage2Moves"), c.stage2Moves},
        {QStringLiteral("stage2Minutes"), c.stage2Minutes},
        {QStringLiteral("stage3Minutes"), c.stage3Minutes},
        {QStringLiteral("incrementStart"), int(c.incrementStart)},
        {QStringLiteral("flagFall"), int(c.flagFall)},
    };
}

QJsonObject methodToJson(const TimingMethod &m)
{
    QJsonArray stages;
    // The mode is stored here as the enum's own number, not counted from Fischer as in
    // controlToJson: Fischer is 1 in "stageTiming" but 0 in "delayMode". readMethod accordingly
    // adds nothing.
    for (const StageTiming &s : m.stageTiming)
        stages.append(QJsonObject{{QStringLiteral("mode"), int(s.mode)}, {QStringLiteral("seconds"), s.seconds}});
    return {
        {QStringLiteral("stages"), controlToJson(m.stages)},
        {QStringLiteral("stageTiming"), stages},
        {QStringLiteral("overtime"), int(m.overtime)},
        {QStringLiteral("periods"), m.periods},
        {QStringLiteral("periodSeconds"), m.periodSeconds},
        {QStringLiteral("canadianMoves"), m.canadianMoves},
        {QStringLiteral("canadianMinutes"), m.canadianMinutes},
        {QStringLiteral("capMinutes"), m.capMinutes},
    };
}

QJsonObject startingToJson(StartingTime t)
{
    return {{QStringLiteral("minutos"), t.minutos}, {QStringLiteral("segundos"), t.segundos}};
}

QJsonObject stateToJson(const ClockState &s)
{
    // Each press keeps a full copy of the counters and the progress, so the journal grows with the
    // number of presses, and an undo still has its snapshots after a restart.
    QJsonArray presses;
    for (const PressSnapshot &p : s.presses)
        presses.append(QJsonObject{{QStringLiteral("clocks"), countersToJson(p.clocks)},
                                   {QStringLiteral("game"), progressToJson(p.game)}});
    // Rows are bare arrays, so a cell's place is its meaning and must match the indices in
    // readState. The correction stands last, which lets rows of eight cells be read with the same
    // indices; a further cell belongs after it for the same reason.
    QJsonArray record;
    for (const RecordRow &r : s.record)
        record.append(
            QJsonArray{r.number, r.player, r.used, r.left, r.credit, r.before, r.added, int(r.event), r.correction});
    // The counters' keys share this object with all the keys inserted below, and insert replaces a
    // value whose key exists, so no key added here may repeat one of theirs.
    QJsonObject o = countersToJson(s);
    o.insert(QStringLiteral("caida1"), s.caida1);
    o.insert(QStringLiteral("caida2"), s.caida2);
    o.insert(QStringLiteral("incremento"), s.incremento);
    o.insert(QStringLiteral("conIncremento"), s.conIncremento);
    o.insert(QStringLiteral("modoTeclado"), s.modoTeclado);
    // A key is stored as its UTF-16 code unit, so 'A' becomes 65; the reader takes 0 to 0xFFFF.
    o.insert(QStringLiteral("teclaJugador1"), int(s.teclaJugador1));
    o.insert(QStringLiteral("teclaJugador2"), int(s.teclaJugador2));
    o.insert(QStringLiteral("aplicado1"), startingToJson(s.aplicado1));
    o.insert(QStringLiteral("aplicado2"), startingToJson(s.aplicado2));
    o.insert(QStringLiteral("control"), controlToJson(s.control));
    o.insert(QStringLiteral("warning"), QJsonArray{s.warning.seconds1, s.warning.seconds2, s.warning.countMainTime});
    o.insert(QStringLiteral("method"), methodToJson(s.method));
    o.insert(QStringLiteral("game"), progressToJson(s.game));
    o.insert(QStringLiteral("presses"), presses);
    o.insert(QStringLiteral("record"), record);
    o.insert(QStringLiteral("recordOfFinishedGame"), s.recordOfFinishedGame);
    // QJsonValue takes qint64 but has no constructor for long, which std::int64_t is on some
    // platforms; the cast keeps the call unambiguous there.
    o.insert(QStringLiteral("recordStartedMs"), qint64(s.recordStartedMs));
    return o;
}

// An invalid time becomes an empty string, not a missing key. Reader::time accepts that for
// "runningSince", which has no time while no side runs, but not for "writtenAt".
QString isoTime(const QDateTime &t)
{
    return t.isValid() ? t.toUTC().toString(Qt::ISODateWithMs) : QString();
}

// --- reading -------------------------------------------------------------

// Reads values out of JSON, each checked against its range; the first
// failure is kept and every later read gives a harmless value.
class Reader
{
public:
    // An empty reason stands for success, so fail must be given a text that is not empty.
    bool ok() const { return m_reason.isEmpty(); }
    const QString &reason() const { return m_reason; }

    // Later failures are often consequences of the first: a missing "method" gives an empty
    // object, whose fields then fail one after another. Keeping the first reason names the cause.
    void fail(const QString &why)
    {
        if (m_reason.isEmpty())
            m_reason = why;
    }

    // JSON numbers arrive as doubles. A value that is no number, has a fraction or lies outside
    // low to high is a failure, and the result is then 0, or low where low is above 0: a record
    // row's player, 1 to 2, gives 1. The bounds must fit an int, as the result is cast to one.
    int integer(const QJsonValue &v, const char *what, long long low, long long high)
    {
        if (!v.isDouble()) {
            fail(QStringLiteral("%1: no number").arg(QLatin1String(what)));
            return int(std::max<long long>(low, 0));
        }
        const double d = v.toDouble();
        // The range is compared as double before the cast, because converting a double that does
        // not fit an int is undefined. 90.5 fails on the first test, since its floor is 90.
        if (std::floor(d) != d || d < double(low) || d > double(high)) {
            fail(QStringLiteral("%1: %2 out of range").arg(QLatin1String(what)).arg(d));
            return int(std::max<long long>(low, 0));
        }
        return int(d);
    }
    // A missing key gives an undefined value, which is no number, so the key is mandatory. For an
    // optional key the caller asks contains first.
    int integer(const QJsonObject &o, const char *key, long long low, long long high)
    {
        return integer(o.value(QLatin1String(key)), key, low, high);
    }
    bool flag(const QJsonValue &v, const char *what)
    {
        // Strict on the type: a 0 or 1 in place of false or true is a failure, and the result is
        // then false.
        if (!v.isBool())
            fail(QStringLiteral("%1: no flag").arg(QLatin1String(what)));
        return v.toBool();
    }
    bool flag(const QJsonObject &o, const char *key) { return flag(o.value(QLatin1String(key)), key); }
    QJsonObject object(const QJsonValue &v, const char *what)
    {
        // On failure the caller gets an empty object and can go on reading without a test of its
        // own; what it reads from it changes nothing in the reason kept.
        if (!v.isObject())
            fail(QStringLiteral("%1: no object").arg(QLatin1String(what)));
        return v.toObject();
    }
    QJsonObject object(const QJsonObject &o, const char *key) { return object(o.value(QLatin1String(key)), key); }
    QJsonArray array(const QJsonValue &v, const char *what, qsizetype low, qsizetype high)
    {
        // toArray gives an empty array for a value of another type, so where low is 0 only the
        // isArray test tells a missing list from an empty one.
        QJsonArray a = v.toArray();
        // A wrong length yields an empty array, never a shortened one. Callers that index must
        // therefore look at the size first, or loop up to it.
        if (!v.isArray() || a.size() < low || a.size() > high) {
            fail(QStringLiteral("%1: no array of %2 to %3").arg(QLatin1String(what)).arg(low).arg(high));
            return {};
        }
        return a;
    }
    QJsonArray array(const QJsonObject &o, const char *key, qsizetype low, qsizetype high)
    {
        return array(o.value(QLatin1String(key)), key, low, high);
    }
    template<typename T>
    std::array<T, 2> pairOf(const QJsonObject &o, const char *key, long long low, long long high)
    {
        // One range holds for both values. After a failure the pair is two zeros.
        const QJsonArray a = array(o, key, 2, 2);
        if (a.size() != 2)
            return {};
        return {T(integer(a[0], key, low, high)), T(integer(a[1], key, low, high))};
    }
    std::array<bool, 2> flags(const QJsonObject &o, const char *key)
    {
        const QJsonArray a = array(o, key, 2, 2);
        if (a.size() != 2)
            return {};
        return {flag(a[0], key), flag(a[1], key)};
    }
    QDateTime time(const QJsonObject &o, const char *key, bool mayBeEmpty)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        const QString text = v.toString();
        // mayBeEmpty excuses an empty string only: a missing key is no string and fails in either
        // case.
        if (!v.isString() || (text.isEmpty() && !mayBeEmpty)) {
            fail(QStringLiteral("%1: no time").arg(QLatin1String(key)));
            return {};
        }
        if (text.isEmpty())
            return {};
        // A text that does not parse is a failure even where an empty one is allowed, so a damaged
        // "runningSince" is not mistaken for a clock at rest.
        QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!t.isValid())
            fail(QStringLiteral("%1: no time").arg(QLatin1String(key)));
        return t.toUTC();
    }

private:
    QString m_reason;
};

// Takes the base record, so that it fills a ClockState as well as a press's clocks. The ranges are
// those of the counters, each within its narrow type, so the casts lose nothing: 99 hundredths fit
// an int8. The two sums may be negative and get the whole range of a short.
void readCounters(Reader &r, const QJsonObject &o, ClockCounters &c)
{
    c.turno = std::uint8_t(r.integer(o, "turno", 0, 2));
    c.minuto1 = std::uint8_t(r.integer(o, "minuto1", 0, kMaxMinutes));
    c.segundo1 = std::int8_t(r.integer(o, "segundo1", 0, kMaxSeconds));
    c.centesima1 = std::int8_t(r.integer(o, "centesima1", 0, 99));
    c.suma1 = std::int16_t(r.integer(o, "suma1", SHRT_MIN, SHRT_MAX));
    c.minuto2 = std::uint8_t(r.integer(o, "minuto2", 0, kMaxMinutes));
    c.segundo2 = std::int8_t(r.integer(o, "segundo2", 0, kMaxSeconds));
    c.centesima2 = std::int8_t(r.integer(o, "centesima2", 0, 99));
    c.suma2 = std::int16_t(r.integer(o, "suma2", SHRT_MIN, SHRT_MAX));
}

PlayerTiming readTiming(Reader &r, const QJsonValue &v)
{
    // A player's entry that is no object reads as an empty one, and the timing comes back with the
    // reader's fallback values; the failure is already noted.
    const QJsonObject o = r.object(v, "timing");
    PlayerTiming t;
    t.main = r.integer(o, "main", 0, kMaxCount);
    t.inOvertime = r.flag(o, "inOvertime");
    t.periodsLeft = r.integer(o, "periodsLeft", 0, kMaxPeriods);
    t.periodLeft = r.integer(o, "periodLeft", 0, kMaxCount);
    t.movesLeft = r.integer(o, "movesLeft", 0, kMaxCount);
    t.delayLeft = r.integer(o, "delayLeft", 0, kMaxCount);
    return t;
}

void readProgress(Reader &r, const QJsonObject &o, GameProgress &g)
{
    g.started = r.flag(o, "started");
    g.moves = r.pairOf<int>(o, "moves", 0, kMaxCount);
    g.moveTicks = r.pairOf<int>(o, "moveTicks", 0, kMaxCount);
    g.ticksSincePress = r.integer(o, "ticksSincePress", 0, kMaxCount);
    g.lowThreshold = r.pairOf<int>(o, "lowThreshold", 0, kMaxCount);
    g.lowWarned = r.flags(o, "lowWarned");
    g.wentLowSide = r.integer(o, "wentLowSide", 0, 2);
    g.periodUsedUpSide = r.integer(o, "periodUsedUpSide", 0, 2);
    g.recordedLeft = r.pairOf<int>(o, "recordedLeft", 0, kMaxCount);
    g.fallenSide = r.integer(o, "fallenSide", 0, 2);
    // Without exactly two entries g.timing keeps what it held, and the failure noted by array
    // rejects the journal in the end.
    const QJsonArray timing = r.array(o, "timing", 2, 2);
    if (timing.size() == 2)
        g.timing = {readTiming(r, timing[0]), readTiming(r, timing[1])};
    // A journal written before the simple delay was kept with the timing
    // alone holds the classic set-up's delay here.
    if (o.contains(QLatin1String("delayLeft"))) {
        // progressToJson writes no "delayLeft" at this level, so its journals skip this branch.
        // The larger value counts: 0 in the timing and 300 here leave 300. This has to follow the
        // reading of the timing, which would otherwise overwrite it.
        const std::array<int, 2> delay = r.pairOf<int>(o, "delayLeft", 0, kMaxCount);
        for (std::size_t i = 0; i < 2; ++i)
            g.timing[i].delayLeft = std::max(g.timing[i].delayLeft, delay[i]);
    }
}

void readControl(Reader &r, const QJsonObject &o, TimeControl &c)
{
    // Undoes the shift of controlToJson: a stored 0 becomes 1, Fischer. The upper bound is shifted
    // as well, so the highest mode accepted is SimpleDelay.
    c.delayMode = DelayMode(r.integer(o, "delayMode", 0, int(DelayMode::SimpleDelay) - 1) + 1);
    c.stageCount = r.integer(o, "stageCount", 1, 3);
    c.stage1Moves = r.integer(o, "stage1Moves", 0, kMaxStageMoves);
    c.stage2Moves = r.integer(o, "stage2Moves", 0, kMaxStageMoves);
    c.stage2Minutes = r.integer(o, "stage2Minutes", 0, kMaxStageMinutes);
    c.stage3Minutes = r.integer(o, "stage3Minutes", 0, kMaxStageMinutes);
    // A journal written before the increment's start was a choice kept
    // whether the starting press gave it.
    if (o.contains(QLatin1String("incrementStart")))
        c.incrementStart = IncrementStart(r.integer(o, "incrementStart", 0, int(IncrementStart::AlsoFirstPress)));
    else
        c.incrementStart = r.flag(o, "firstPressIncrement") ? IncrementStart::AlsoFirstPress
                                                             : IncrementStart::AfterEachMove;
    // The bound is the highest enumerator accepted. One added after it is written without
    // complaint but refused here until the bound names it; the same goes for the other enums read
    // in this way.
    c.flagFall = FlagFallAction(r.integer(o, "flagFall", 0, int(FlagFallAction::StopClocks)));
}

void readMethod(Reader &r, const QJsonObject &o, TimingMethod &m)
{
    // Reads the method's own stages, kept apart from the state's "control" though both have the
    // same keys.
    readControl(r, r.object(o, "stages"), m.stages);
    const QJsonArray stages = r.array(o, "stageTiming", 3, 3);
    // The array has three entries or, after a failure, none, so the index stays within the three
    // stages.
    for (qsizetype i = 0; i < stages.size(); ++i) {
        const QJsonObject s = r.object(stages[i], "stageTiming");
        m.stageTiming[std::size_t(i)].mode = DelayMode(r.integer(s, "mode", 0, int(DelayMode::CappedFischer)));
        m.stageTiming[std::size_t(i)].seconds = r.integer(s, "seconds", 0, kMaxStageSeconds);
    }
    m.overtime = Overtime(r.integer(o, "overtime", 0, int(Overtime::CountUp)));
    m.periods = r.integer(o, "periods", 0, kMaxPeriods);
    m.periodSeconds = r.integer(o, "periodSeconds", 0, kMaxPeriodSeconds);
    m.canadianMoves = r.integer(o, "canadianMoves", 0, kMaxStageMoves);
    m.canadianMinutes = r.integer(o, "canadianMinutes", 0, kMaxStageMinutes);
    // Journals written before the cap have none.
    if (o.contains(QLatin1String("capMinutes")))
        m.capMinutes = r.integer(o, "capMinutes", 0, kMaxStageMinutes);
}

StartingTime readStarting(Reader &r, const QJsonObject &o)
{
    return {std::uint8_t(r.integer(o, "minutos", 0, kMaxMinutes)), std::int8_t(r.integer(o, "segundos", 0, kMaxSeconds))};
}

// Fills a state that readJournal has already initialised, so what an older journal lacks keeps its
// initial value. It does not stop at the first failure; the caller must ask r.ok() before it uses
// s.
void readState(Reader &r, const QJsonObject &o, ClockState &s)
{
    readCounters(r, o, s);
    s.caida1 = std::uint8_t(r.integer(o, "caida1", 0, 1));
    s.caida2 = std::uint8_t(r.integer(o, "caida2", 0, 1));
    s.incremento = std::int8_t(r.integer(o, "incremento", 0, kMaxIncrementSeconds));
    s.conIncremento = std::uint8_t(r.integer(o, "conIncremento", 0, 1));
    s.modoTeclado = std::uint8_t(r.integer(o, "modoTeclado", 0, int(InputMode::ExternalButtons)));
    s.teclaJugador1 = char16_t(r.integer(o, "teclaJugador1", 0, 0xFFFF));
    s.teclaJugador2 = char16_t(r.integer(o, "teclaJugador2", 0, 0xFFFF));
    s.aplicado1 = readStarting(r, r.object(o, "aplicado1"));
    s.aplicado2 = readStarting(r, r.object(o, "aplicado2"));
    readControl(r, r.object(o, "control"), s.control);
    // Three cells by position: the players' two thresholds in seconds, then the flag.
    // kAutomaticWarning is the lower bound, so that special value passes the range check too.
    const QJsonArray warning = r.array(o, "warning", 3, 3);
    if (warning.size() == 3) {
        s.warning.seconds1 = r.integer(warning[0], "warning", kAutomaticWarning, kMaxWarningSeconds);
        s.warning.seconds2 = r.integer(warning[1], "warning", kAutomaticWarning, kMaxWarningSeconds);
        if (!warning[2].isBool())
            r.fail(QStringLiteral("warning: the main time's count is no flag"));
        s.warning.countMainTime = warning[2].toBool();
    }
    readMethod(r, r.object(o, "method"), s.method);
    readProgress(r, r.object(o, "game"), s.game);
    s.recordOfFinishedGame = r.flag(o, "recordOfFinishedGame");
    // Milliseconds since the epoch: up to the year 33658.
    const double startedMs = o.value(QStringLiteral("recordStartedMs")).toDouble(-1);
    // A missing or non-numeric value has become -1 and fails the second test. 1e15 lies below
    // 2^53, about 9.007e15, up to which a double holds every whole number exactly, so the
    // milliseconds survive the way through JSON unrounded.
    if (std::floor(startedMs) != startedMs || startedMs < 0 || startedMs > 1e15)
        r.fail(QStringLiteral("recordStartedMs: out of range"));
    else
        s.recordStartedMs = std::int64_t(startedMs);

    const QJsonArray record = r.array(o, "record", 0, kMaxPresses);
    s.record.clear();
    // The length has been checked by now, so a damaged file cannot ask for more than kMaxPresses
    // rows.
    s.record.reserve(std::size_t(record.size()));
    for (const QJsonValue row : record) {
        // A journal of the last release has no correction: its rows are
        // eight cells long.
        const QJsonArray cells = r.array(row, "record row", 8, 9);
        // An empty array here means that the reader has already failed; the break keeps the
        // indices below within the row and leaves the remaining rows unread.
        if (cells.size() < 8 || cells.size() > 9)
            break;
        RecordRow m;
        m.number = r.integer(cells[0], "record number", 0, kMaxCount);
        m.player = r.integer(cells[1], "record player", 1, 2);
        m.used = r.integer(cells[2], "record used", -kMaxCount, kMaxCount); // an undo's is negative
        m.left = r.integer(cells[3], "record left", -kMaxCount, kMaxCount);
        m.credit = r.integer(cells[4], "record credit", -kMaxCount, kMaxCount);
        m.before = r.integer(cells[5], "record before", -kMaxCount, kMaxCount);
        m.added = r.integer(cells[6], "record added", -kMaxCount, kMaxCount);
        m.event = RecordEvent(r.integer(cells[7], "record event", 0, int(RecordEvent::End)));
        // A row of eight cells keeps the correction that a new RecordRow starts with.
        if (cells.size() == 9)
            m.correction = r.integer(cells[8], "record correction", -kMaxCount, kMaxCount);
        s.record.push_back(m);
    }

    const QJsonArray presses = r.array(o, "presses", 0, kMaxPresses);
    // Cleared first, so that the list holds the journal's presses alone, oldest to newest as they
    // were written.
    s.presses.clear();
    s.presses.reserve(std::size_t(presses.size()));
    for (const QJsonValue value : presses) {
        const QJsonObject p = r.object(value, "press");
        PressSnapshot press;
        readCounters(r, r.object(p, "clocks"), press.clocks);
        readProgress(r, r.object(p, "game"), press.game);
        // Asked after both parts are read, so that a press with fallback values is never kept, and
        // a long list is left at its first bad entry.
        if (!r.ok())
            break;
        s.presses.push_back(press);
    }
}

// What the clock itself would never hold together.
void checkWhole(Reader &r, const JournalEntry &e)
{
    // The fields are each in range by now; this compares them with one another. With side 2 on
    // turn, running may be 2, or 0 for a clock at rest, but not 1. A fallen flag likewise allows
    // only 0. The caller runs it after a reading without failures, since fallback values would
    // compare falsely.
    const ClockState &s = e.state;
    if (!s.game.started)
        r.fail(QStringLiteral("no game in progress"));
    if (e.running != 0 && e.running != s.turno)
        r.fail(QStringLiteral("the running side is not the side on turn"));
    if (e.running != 0 && s.game.fallenSide != 0)
        r.fail(QStringLiteral("a clock runs after a flag fall"));
}

} // namespace


// Called on the writer's thread, so it uses its argument alone and must not reach for the game.
// The version written is the current one, with the set-up under "setUp".
QByteArray journalBytes(const JournalEntry &e)
{
    const QJsonObject root{
        {QStringLiteral("version"), kJournalVersion},
        {QStringLiteral("writtenAt"), isoTime(e.writtenAt)},
        {QStringLiteral("running"), e.running},
        {QStringLiteral("runningSince"), isoTime(e.runningSince)},
        {QStringLiteral("names"), QJsonArray{e.names[0], e.names[1]}},
        {QStringLiteral("setUp"), QJsonObject::fromVariantMap(keptSetUpToMap(e.setUp))},
        {QStringLiteral("state"), stateToJson(e.state)},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Gives either the whole entry and an empty reason, or no entry and the first reason; a partly
// read game is never returned.
JournalRead readJournal(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {std::nullopt, QStringLiteral("no JSON object: %1").arg(error.errorString())};
    const QJsonObject root = doc.object();
    Reader r;
    // If this read fails the version falls back to 1 and the reading goes on, but the reason is
    // kept, so the journal is still refused at the end.
    const int version = r.integer(root, "version", 1, INT_MAX);
    // Two versions are read: the current one, and 1, which keeps its set-up under another key and
    // may do without a readable one.
    if (r.ok() && version != kJournalVersion && version != 1)
        return {std::nullopt, QStringLiteral("version %1, this clock reads %2").arg(version).arg(kJournalVersion)};

    JournalEntry e;
    // Must come before any reading: fields that older journals lack, such as the cap, are left as
    // this sets them.
    e.state.initialise();
    e.writtenAt = r.time(root, "writtenAt", false);
    e.running = r.integer(root, "running", 0, 2);
    e.runningSince = r.time(root, "runningSince", true);
    const QJsonArray names = r.array(root, "names", 2, 2);
    // After a failure the array is empty and the loop does not run; otherwise it has exactly two
    // entries, as e.names has.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!names[i].isString() || names[i].toString().size() > kMaxNameLength)
            r.fail(QStringLiteral("names: no name"));
        e.names[std::size_t(i)] = names[i].toString();
    }
    const QJsonObject form = r.object(root, version == 1 ? "setUpForm" : "setUp");
    if (form.size() > kMaxFormEntries)
        r.fail(QStringLiteral("setUp: too many values"));
    std::optional<KeptSetUp> setUp;
    // The map is decoded only if nothing has failed so far, its size included. After an earlier
    // failure setUp stays empty, and the "no set-up" below does not replace the first reason.
    if (r.ok())
        setUp = keptSetUpFromMap(form.toVariantMap());
    if (setUp)
        e.setUp = *setUp;
    else if (version != 1)
        r.fail(QStringLiteral("setUp: no set-up"));
    // Has to precede keptSetUpInForce, which takes the set-up from the state read here.
    readState(r, r.object(root, "state"), e.state);
    // A form of the first version that cannot be read: the set-up in force.
    if (r.ok() && !setUp)
        e.setUp = keptSetUpInForce(e.state, e.names);
    if (r.ok())
        checkWhole(r, e);
    if (!r.ok())
        return {std::nullopt, r.reason()};
    return {std::move(e), QString()};
}
