// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of the game in progress: its stored form read back whole,
// refused whole when cut short or out of range, and written and removed as
// the game goes.
#include "clocktestkit.h"
#include "game.h"
#include "journal.h"
#include "latestfilewriter.h"
#include "undo.h"

// Plays games of chess-clock style through the test kit or a real Game object, stores them as JSON
// journals and checks what comes back. One half works on bytes alone: played() makes a state,
// entryOf() wraps it, journalBytes() writes it and readJournal() must return either the same state
// or no entry. The other half attaches a Journal to a live Game and looks at the file on disk.
// There the order matters: an event in the game, then processEvents() so that the journal takes it
// up, then flush() so that the file is settled before it is read.
Q_DECLARE_METATYPE(FlagFallAction)

#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTimeZone>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Field by field, as the tests see a clock state.
bool sameCounters(const ClockCounters &a, const ClockCounters &b)
{
    // Compared by hand, field by field: a field added to the struct and not added here would be
    // lost in the journal without a test failing. The same goes for the four comparisons below.
    return a.turno == b.turno && a.minuto1 == b.minuto1 && a.minuto2 == b.minuto2 && a.segundo1 == b.segundo1
        && a.segundo2 == b.segundo2 && a.centesima1 == b.centesima1 && a.centesima2 == b.centesima2
        && a.suma1 == b.suma1 && a.suma2 == b.suma2;
}

bool sameTiming(const PlayerTiming &a, const PlayerTiming &b)
{
    return a.main == b.main && a.inOvertime == b.inOvertime && a.periodsLeft == b.periodsLeft
        && a.periodLeft == b.periodLeft && a.movesLeft == b.movesLeft && a.delayLeft == b.delayLeft;
}

bool sameProgress(const GameProgress &a, const GameProgress &b)
{
    // The lists compare whole, while the two players' timings go through sameTiming one at a time.
    return a.started == b.started && a.moves == b.moves && a.moveTicks == b.moveTicks
        && a.ticksSincePress == b.ticksSincePress && a.lowThreshold == b.lowThreshold && a.lowWarned == b.lowWarned
        && a.wentLowSide == b.wentLowSide && a.periodUsedUpSide == b.periodUsedUpSide
        && a.recordedLeft == b.recordedLeft && a.fallenSide == b.fallenSide && sameTiming(a.timing[0], b.timing[0])
        && sameTiming(a.timing[1], b.timing[1]);
}

// Serves for the state's own control and for the copy in method.stages, as a state holds both and
// each has to survive.
bool sameControl(const TimeControl &a, const TimeControl &b)
{
    return a.delayMode == b.delayMode && a.stageCount == b.stageCount && a.stage1Moves == b.stage1Moves
        && a.stage2Moves == b.stage2Moves && a.stage2Minutes == b.stage2Minutes
        && a.stage3Minutes == b.stage3Minutes && a.incrementStart == b.incrementStart
        && a.flagFall == b.flagFall;
}

// Cheap fixed fields come first, then the timing method, then the record and the presses row by
// row. The first difference ends the comparison, so a failure tells only that the states differ,
// not where.
bool sameState(const ClockState &a, const ClockState &b)
{
    if (!sameCounters(a, b) || !sameProgress(a.game, b.game) || !sameControl(a.control, b.control)
        || !sameControl(a.method.stages, b.method.stages))
        return false;
    if (a.caida1 != b.caida1 || a.caida2 != b.caida2 || a.incremento != b.incremento
        || a.conIncremento != b.conIncremento || a.modoTeclado != b.modoTeclado || a.teclaJugador1 != b.teclaJugador1
        || a.teclaJugador2 != b.teclaJugador2 || a.aplicado1.minutos != b.aplicado1.minutos
        || a.aplicado1.segundos != b.aplicado1.segundos || a.aplicado2.minutos != b.aplicado2.minutos
        || a.aplicado2.segundos != b.aplicado2.segundos || a.warning.seconds1 != b.warning.seconds1
        || a.warning.seconds2 != b.warning.seconds2 || a.warning.countMainTime != b.warning.countMainTime
        || a.recordOfFinishedGame != b.recordOfFinishedGame || a.recordStartedMs != b.recordStartedMs)
        return false;
    const TimingMethod &m = a.method, &n = b.method;
    if (m.overtime != n.overtime || m.periods != n.periods || m.periodSeconds != n.periodSeconds
        || m.canadianMoves != n.canadianMoves || m.canadianMinutes != n.canadianMinutes || m.capMinutes != n.capMinutes)
        return false;
    // One timing for each of the three possible stages, compared whatever stageCount says.
    for (std::size_t i = 0; i < 3; ++i)
        if (m.stageTiming[i].mode != n.stageTiming[i].mode || m.stageTiming[i].seconds != n.stageTiming[i].seconds)
            return false;
    // The sizes are compared before the loops because these index b with a's length; a shorter b
    // would otherwise be read past its end.
    if (a.record.size() != b.record.size() || a.presses.size() != b.presses.size())
        return false;
    for (std::size_t i = 0; i < a.record.size(); ++i) {
        const RecordRow &r = a.record[i], &s = b.record[i];
        if (r.number != s.number || r.player != s.player || r.used != s.used || r.left != s.left
            || r.credit != s.credit || r.before != s.before || r.added != s.added || r.event != s.event
            || r.correction != s.correction)
            return false;
    }
    // Each press keeps a snapshot of both the clocks and the game's progress, so both are compared
    // for an undo to work after reading back.
    for (std::size_t i = 0; i < a.presses.size(); ++i)
        if (!sameCounters(a.presses[i].clocks, b.presses[i].clocks) || !sameProgress(a.presses[i].game, b.presses[i].game))
            return false;
    return true;
}

// A game played for `moves` presses, each move taking a few seconds.
ClockState played(ClockState s, int moves)
{
    // Side 2 presses first although nobody has moved: pressing hands the turn over, so side 1 is
    // the first to run.
    kit::press(s, 2); // the starting press: player 1's clock runs
    int side = 1;
    for (int i = 0; i < moves; ++i) {
        // Each move lasts 37 hundredths longer than the one before: 1.50 s, 1.87 s, 2.24 s and so
        // on, 4.83 s for the tenth. No two moves last the same, so rows swapped or repeated in the
        // stored form would show.
        kit::run(s, side, 150 + 37 * i);
        kit::press(s, side);
        // Changes sides: 3 - 1 is 2 and 3 - 2 is 1. After an even number of moves side 1 is on
        // turn, after an odd number side 2.
        side = 3 - side;
    }
    // Leaves the state 99 hundredths into an unfinished move, so that it differs from the snapshot
    // taken at the last press.
    kit::run(s, side, 99);
    return s;
}

// `running` is 0 for stopped clocks or the side whose clock runs; the reader refuses a running
// side that is not on turn, so callers pass 0 or s.turno.
JournalEntry entryOf(const ClockState &s, int running)
{
    JournalEntry e;
    e.state = s;
    e.names = {QStringLiteral("Ana"), QStringLiteral("Luis")};
    e.running = running;
    // A fixed moment in UTC, so the result depends on neither the day nor the machine's time zone.
    // The 120 milliseconds must come back too.
    e.writtenAt = QDateTime(QDate(2026, 3, 1), QTime(17, 4, 5, 120), Qt::UTC);
    // Three seconds before the writing, here 17:04:02.120, or a null date when no clock runs; both
    // forms have to survive the round trip.
    e.runningSince = running != 0 ? e.writtenAt.addSecs(-3) : QDateTime();
    e.setUp.setup = setupOf(s);
    e.setUp.names = {QStringLiteral("Ana"), QStringLiteral("Luis")};
    e.setUp.input = InputMode::Keys;
    e.setUp.key1 = QStringLiteral("a");
    // A letter outside ASCII, to show that the text keeps its encoding.
    e.setUp.key2 = QStringLiteral("ñ");
    e.setUp.port = QStringLiteral("/dev/ttyUSB0");
    return e;
}

// The journal's JSON with one value of the state replaced.
QByteArray withStateValue(const QByteArray &bytes, const QString &key, const QJsonValue &value)
{
    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    // QJsonObject gives out values as copies, so changing `state` leaves `root` as it was until it
    // is inserted again below.
    QJsonObject state = root.value(QStringLiteral("state")).toObject();
    // An undefined value stands for a missing key: the table of refusals uses it to take "minuto2"
    // out altogether.
    if (value.isUndefined())
        state.remove(key);
    else
        state.insert(key, value);
    root.insert(QStringLiteral("state"), state);
    return QJsonDocument(root).toJson();
}

// The counterpart for keys beside "state", such as "version" or "running".
QByteArray withRootValue(const QByteArray &bytes, const QString &key, const QJsonValue &value)
{
    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    root.insert(key, value);
    return QJsonDocument(root).toJson();
}

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Sends Qt's standard locations to its test folders, away from the user's own settings and
    // data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void readsBackWhatItWrote_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("Fischer, ten moves") << 0;
        QTest::newRow("three stages, Bronstein") << 1;
        QTest::newRow("byo-yomi, in overtime") << 2;
        QTest::newRow("Canadian") << 3;
        QTest::newRow("an undo taken") << 4;
        QTest::newRow("a flag fallen, clocks stopped") << 5;
        QTest::newRow("Fischer with a cap") << 6;
        QTest::newRow("Fischer, the increment before each move") << 7;
        QTest::newRow("Fischer, the increment after each move") << 8;
    }
    void readsBackWhatItWrote()
    {
        QFETCH(int, which);
        ClockState s;
        // Only whether this is zero counts: the entry takes its side from s.turno further down,
        // and a case sets 0 to say that the clocks stand still.
        int running = 2;
        switch (which) {
        case 0: s = played(kit::game(300, 300, 5, DelayMode::Fischer), 10); break;
        case 1: {
            TimeControl c;
            c.stageCount = 3;
            c.stage1Moves = 2;
            c.stage2Moves = 2;
            c.stage2Minutes = 1;
            c.stage3Minutes = 2;
            // Nine presses give player 1 five moves and player 2 four, so both have played the 2 +
            // 2 moves of the first two stages.
            s = played(kit::game(60, 90, 3, DelayMode::Bronstein, c), 9);
            break;
        }
        case 2: {
            s = kit::game(2, 2, 0, DelayMode::Fischer);
            s.method = kit::byoYomi(3, 5);
            // The method is replaced after kit::game() has made the state, so the game is started
            // anew before the moves are played. The order is the same in the Canadian and capped
            // cases.
            startNewGame(s);
            // Player 1 uses 1.50 + 2.24 = 3.74 s and player 2 1.87 + 2.61 = 4.48 s, more than the
            // two seconds each begins with, so the overtime fields are in use.
            s = played(s, 4);
            break;
        }
        case 3: {
            s = kit::game(1, 1, 0, DelayMode::Fischer);
            s.method = kit::canadian(5, 1);
            startNewGame(s);
            s = played(s, 3);
            break;
        }
        case 4:
            s = played(kit::game(300, 300, 2, DelayMode::SimpleDelay), 6);
            // Six moves leave player 1 on turn before the undo; s.turno is read only afterwards,
            // so the entry's running side agrees with the state that the undo leaves.
            undoLastPress(s);
            break;
        case 5:
            s = played(kit::game(300, 300, 0, DelayMode::Fischer), 3);
            s.control.flagFall = FlagFallAction::StopClocks;
            // After three moves player 2 is on turn. 400000 hundredths are 4000 s, far beyond the
            // 300 s of the clock, so the flag surely falls.
            kit::run(s, 2, 400000);
            stopAfterFlagFall(s, 2);
            running = 0;
            break;
        case 6:
            s = kit::game(10, 10, 0, DelayMode::Fischer);
            s.method.stageTiming[0] = {DelayMode::CappedFischer, 15};
            s.method.capMinutes = 10;
            startNewGame(s);
            s = played(s, 5);
            break;
        case 7:
        // Both cases share one body; `which` picks the increment's start.
        case 8: {
            TimeControl c;
            c.incrementStart = which == 7 ? IncrementStart::BeforeEachMove : IncrementStart::AfterEachMove;
            s = played(kit::game(180, 180, 2, DelayMode::Fischer, c), 4);
            break;
        }
        }
        // Set after the play, as they only have to be stored: one key outside ASCII and one
        // punctuation mark.
        s.teclaJugador1 = u'ñ';
        s.teclaJugador2 = u'-';
        s.warning = {30, kAutomaticWarning, true};
        // A fallen flag or a zero `running` gives 0, otherwise the side on turn, the only
        // combinations the reader takes.
        const JournalEntry written = entryOf(s, s.game.fallenSide != 0 ? 0 : (running != 0 ? s.turno : 0));
        const JournalRead read = readJournal(journalBytes(written));
        // Checked before read.entry is dereferenced; a failure here leaves the test and prints the
        // reader's reason.
        QVERIFY2(read.entry.has_value(), qPrintable(read.reason));
        QVERIFY(sameState(read.entry->state, s));
        QCOMPARE(read.entry->names, written.names);
        QCOMPARE(read.entry->running, written.running);
        QCOMPARE(read.entry->writtenAt, written.writtenAt);
        QCOMPARE(read.entry->runningSince, written.runningSince);
        QVERIFY(read.entry->setUp == written.setUp);
    }

    // A journal written before the increment's start was a choice kept
    // whether the starting press gave it: it reads as the matching choice.
    void incrementStartOfTheLastRelease_data()
    {
        QTest::addColumn<bool>("firstPress");
        QTest::addColumn<int>("expected");
        QTest::newRow("true: also at the first press") << true << int(IncrementStart::AlsoFirstPress);
        QTest::newRow("false: after each move") << false << int(IncrementStart::AfterEachMove);
    }
    void incrementStartOfTheLastRelease()
    {
        QFETCH(bool, firstPress);
        QFETCH(int, expected);
        TimeControl c;
        // Neither of the two expected values, so the right answer can only come from the older key
        // and not from a leftover of the new one.
        c.incrementStart = IncrementStart::BeforeEachMove;
        const ClockState s = played(kit::game(180, 180, 2, DelayMode::Fischer, c), 2);
        QJsonObject root = QJsonDocument::fromJson(journalBytes(entryOf(s, s.turno))).object();
        QJsonObject state = root.value(u"state"_s).toObject();
        // Makes sure the key is there under this name; if it were renamed, the removal below would
        // do nothing and the test would no longer try the older form.
        QVERIFY(state.value(u"control"_s).toObject().contains(u"incrementStart"_s));
        // Takes the object by value and returns the changed copy, which each caller puts back into
        // its parent.
        const auto asBefore = [firstPress](QJsonObject control) {
            control.remove(u"incrementStart"_s);
            control.insert(u"firstPressIncrement"_s, firstPress);
            return control;
        };
        state.insert(u"control"_s, asBefore(state.value(u"control"_s).toObject()));
        QJsonObject method = state.value(u"method"_s).toObject();
        // The control is stored twice, in the state and inside its method, so both copies are
        // given the older form and both are checked at the end.
        method.insert(u"stages"_s, asBefore(method.value(u"stages"_s).toObject()));
        state.insert(u"method"_s, method);
        root.insert(u"state"_s, state);
        const JournalRead read = readJournal(QJsonDocument(root).toJson());
        QVERIFY2(read.entry.has_value(), qPrintable(read.reason));
        QCOMPARE(int(read.entry->state.control.incrementStart), expected);
        QCOMPARE(int(read.entry->state.method.stages.incrementStart), expected);
    }

    // A journal cut short at any byte is refused, never half read.
    void refusesAJournalCutAtEveryLength()
    {
        const ClockState s = played(kit::game(300, 300, 5, DelayMode::Fischer), 6);
        const QByteArray whole = journalBytes(entryOf(s, s.turno));
        // The whole journal must be accepted first, or the refusals below would prove nothing.
        QVERIFY(readJournal(whole).entry.has_value());
        // From the empty text up to one byte short. As the loss of the last byte alone must be
        // refused, the stored form cannot end in something the reader can do without, such as a
        // newline.
        for (qsizetype length = 0; length < whole.size(); ++length)
            QVERIFY2(!readJournal(whole.left(length)).entry.has_value(), qPrintable(QString::number(length)));
    }

    // Each row changes one value of a good journal. `inState` tells whether the key lies inside
    // "state" or beside it. Wrong types are refused as well as wrong ranges: nothing is rounded,
    // so 12.5 hundredths do not become 12, and neither text nor a number passes for the other
    // kind.
    void refusesWhatTheClockCannotHold_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("inState");
        QTest::newRow("a newer version") << "version" << QJsonValue(kJournalVersion + 1) << false;
        QTest::newRow("version as text") << "version" << QJsonValue(QStringLiteral("1")) << false;
        QTest::newRow("running side 3") << "running" << QJsonValue(3) << false;
        // The game below has four moves, so player 1 is on turn and a running side 2 contradicts
        // the state.
        QTest::newRow("running side not on turn") << "running" << QJsonValue(2) << false;
        QTest::newRow("no time written") << "writtenAt" << QJsonValue(QStringLiteral("ayer")) << false;
        QTest::newRow("one name") << "names" << QJsonValue(QJsonArray{QStringLiteral("Ana")}) << false;
        QTest::newRow("minutes 256") << "minuto1" << QJsonValue(256) << true;
        QTest::newRow("seconds 60") << "segundo2" << QJsonValue(60) << true;
        QTest::newRow("hundredths -1") << "centesima1" << QJsonValue(-1) << true;
        QTest::newRow("hundredths 12.5") << "centesima1" << QJsonValue(12.5) << true;
        QTest::newRow("turn 3") << "turno" << QJsonValue(3) << true;
        QTest::newRow("input mode 3") << "modoTeclado" << QJsonValue(3) << true;
        QTest::newRow("increment 50") << "incremento" << QJsonValue(50) << true;
        QTest::newRow("minutes missing") << "minuto2" << QJsonValue(QJsonValue::Undefined) << true;
        QTest::newRow("minutes as text") << "minuto2" << QJsonValue(QStringLiteral("5")) << true;
        // The second number of the row is the player, here 0 where 1 or 2 is needed; the row with
        // 7 below differs from a plain one in its last number.
        QTest::newRow("a record row of player 0")
            << "record" << QJsonValue(QJsonArray{QJsonArray{1, 0, 100, 100, 0, 200, 0, 0}}) << true;
        QTest::newRow("a record row cut short") << "record" << QJsonValue(QJsonArray{QJsonArray{1, 1, 100}}) << true;
        QTest::newRow("a record row of no event")
            << "record" << QJsonValue(QJsonArray{QJsonArray{1, 1, 100, 100, 0, 200, 0, 7}}) << true;
        QTest::newRow("flag as number") << "recordOfFinishedGame" << QJsonValue(1) << true;
        QTest::newRow("warning 601 s") << "warning" << QJsonValue(QJsonArray{601, 0, false}) << true;
        // The third value has to be a JSON true or false; the number 1 is not taken for true.
        QTest::newRow("warning's count as number") << "warning" << QJsonValue(QJsonArray{30, 0, 1}) << true;
        QTest::newRow("start before the epoch") << "recordStartedMs" << QJsonValue(-5) << true;
    }
    void refusesWhatTheClockCannotHold()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(bool, inState);
        // Four moves bring the turn back to player 1, which is why the running side given is 1.
        const QByteArray whole = journalBytes(entryOf(played(kit::game(300, 300, 5, DelayMode::Fischer), 4), 1));
        QVERIFY(readJournal(whole).entry.has_value());
        const QByteArray changed = inState ? withStateValue(whole, key, value) : withRootValue(whole, key, value);
        QVERIFY(!readJournal(changed).entry.has_value());
    }

    void refusesAGameNotStarted()
    {
        // No press was made, so there is no game in progress to take up, though the entry is
        // otherwise complete.
        const QByteArray bytes = journalBytes(entryOf(kit::game(300, 300, 0, DelayMode::Fischer), 0));
        QVERIFY(!readJournal(bytes).entry.has_value());
        // The length is given because the text begins with a zero byte; without it QByteArray
        // would stop there and be empty.
        QVERIFY(!readJournal(QByteArray("\x00\xff garbage", 10)).entry.has_value());
        // Sound JSON, but an array where the journal's object is expected.
        QVERIFY(!readJournal(QByteArray("[1,2,3]")).entry.has_value());
    }

    // Each event writes the game once it is done; ticks alone write nothing;
    // a set-up removes the file; the restored game is the game.
    void followsTheGame()
    {
        QTemporaryDir dir;
        // The folder "datos" does not exist yet, so the first write has to create it.
        const QString path = dir.filePath(QStringLiteral("datos/partida.json"));
        Game game;
        GameSetup setup;
        setup.setup.time1 = {5, 0};
        setup.setup.time2 = {4, 30};
        setup.setup.increment = 3;
        setup.setup.incrementOn = true;
        game.applyConfiguration(setup);
        game.setNames(QStringLiteral("Ana"), QStringLiteral("Luis"));
        // Attached after the configuration and the names, so that what follows shows the journal
        // reacting to play alone.
        Journal journal(&game, path);
        journal.flush();
        QVERIFY(!QFile::exists(path)); // no game in progress yet

        game.pressButton(2); // player 1's clock runs
        for (int i = 0; i < 250; ++i)
            game.tick(1);
        game.pressButton(1);
        QCoreApplication::processEvents(); // the press is written before the next tick
        for (int i = 0; i < 120; ++i)
            game.tick(2);
        QCoreApplication::processEvents();
        // processEvents() lets the journal hand over its data; flush() then waits until the file
        // is written, so reading it is not a race.
        journal.flush();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray afterPress = file.readAll();
        file.close();
        JournalRead read = readJournal(afterPress);
        QVERIFY2(read.entry, qPrintable(read.reason));
        QCOMPARE(read.entry->running, 2);
        QCOMPARE(read.entry->names[1], QStringLiteral("Luis"));
        // In hundredths: 30000 less the 250 ticks played plus a 3 s increment, 30050.
        QCOMPARE(kit::left(read.entry->state, 1), 5 * 6000 - 250 + 300);
        // 27000 plus 300 is 27300. The 120 ticks that ran after the press are not taken off, as
        // the file dates from the press.
        QCOMPARE(kit::left(read.entry->state, 2), 4 * 6000 + 3000 + 300); // as at the press
        // The starting press adds no row to the record; only player 1's finished move does.
        QCOMPARE(read.entry->state.record.size(), std::size_t(1));

        // Ticks alone write nothing.
        for (int i = 0; i < 300; ++i)
            game.tick(2);
        QCoreApplication::processEvents();
        journal.flush();
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte by byte: a rewrite would carry the clock's later time and so differ.
        QCOMPARE(file.readAll(), afterPress);
        file.close();

        game.pause();
        QCoreApplication::processEvents();
        journal.flush();
        QVERIFY(file.open(QIODevice::ReadOnly));
        read = readJournal(file.readAll());
        file.close();
        QVERIFY(read.entry);
        QCOMPARE(read.entry->running, 0);
        // The pause stores the clocks as they stand, with the 120 + 300 ticks since the press
        // taken off, so the file now equals the live state.
        QVERIFY(sameState(read.entry->state, game.state()));

        // Taken up again in another game.
        Game again;
        // Only the state is handed over, and no clock runs until someone resumes or ends the move.
        again.restore(read.entry->state);
        QCOMPARE(again.runState(), Game::RunState::Paused);
        QVERIFY(sameState(again.state(), game.state()));
        QVERIFY(again.canResume());
        QVERIFY(!again.moveButtonEnabled(1));
        QVERIFY(again.moveButtonEnabled(2)); // the player on turn may end the move
        again.pressButton(2);
        // Ending the move from the pause starts the other clock and adds the second row, as it
        // would have in the first game.
        QCOMPARE(again.runningSide(), 1);
        QCOMPARE(again.state().record.size(), std::size_t(2));

        game.applyConfiguration(setup); // a new set-up ends the game on purpose
        QCoreApplication::processEvents();
        journal.flush();
        QVERIFY(!QFile::exists(path));
    }

    // While the winner is announced (a nested event loop) the file keeps the
    // last press; then a reset removes it and stopped clocks are written.
    void aFlagFall_data()
    {
        // Q_DECLARE_METATYPE makes the enum known to Qt's meta-type system, so it can be a column
        // of its own type without a cast to int.
        QTest::addColumn<FlagFallAction>("action");
        QTest::newRow("clocks set back") << FlagFallAction::ResetClocks;
        QTest::newRow("clocks stopped") << FlagFallAction::StopClocks;
    }
    void aFlagFall()
    {
        QFETCH(FlagFallAction, action);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("partida.json"));
        Game game;
        GameSetup setup;
        setup.setup.time1 = {0, 2};
        setup.setup.time2 = {0, 2};
        setup.setup.control.flagFall = action;
        game.applyConfiguration(setup);
        Journal journal(&game, path);
        game.pressButton(2);
        QCoreApplication::processEvents();
        journal.flush();
        // A file that cannot be opened gives an empty result, so the callers check the entry
        // before using it.
        const auto onDisk = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? readJournal(file.readAll()) : JournalRead{};
        };
        bool announced = false;
        // Sender and receiver share a thread, so this runs inside the last game.tick(), before the
        // game has finished dealing with the fall.
        connect(&game, &Game::flagFell, this, [&] {
            QCoreApplication::processEvents(); // the winner's message box
            journal.flush();
            const JournalRead during = onDisk();
            // A failed check here leaves only the lambda; `announced` then stays false and stops
            // the test itself further down.
            QVERIFY(during.entry);
            QCOMPARE(during.entry->running, 1);
            // Still the full 2 s of the starting press, though the live clock has just reached
            // zero.
            QCOMPARE(kit::left(during.entry->state, 1), 200);
            announced = true;
        });
        // 200 ticks are exactly the 2 s of player 1's clock, so the flag falls on the last one.
        for (int i = 0; i < 200; ++i)
            game.tick(1);
        QVERIFY(announced);
        QCoreApplication::processEvents();
        journal.flush();
        const JournalRead after = onDisk();
        if (action == FlagFallAction::ResetClocks) {
            QVERIFY(!QFile::exists(path));
        } else {
            QVERIFY2(after.entry, qPrintable(after.reason));
            QCOMPARE(after.entry->state.game.fallenSide, 1);
            QCOMPARE(after.entry->running, 0);
        }
    }

    // After discard() the journal no longer follows the game: a further press, which would
    // otherwise write, must leave the folder without a file.
    void discardRemovesTheFileAndStops()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("partida.json"));
        Game game;
        Journal journal(&game, path);
        game.pressButton(2);
        QCoreApplication::processEvents();
        journal.flush();
        QVERIFY(QFile::exists(path));
        journal.discard();
        QVERIFY(!QFile::exists(path));
        game.pressButton(1);
        QCoreApplication::processEvents();
        journal.flush();
        QVERIFY(!QFile::exists(path));
    }

    // A folder that cannot be written is told once; the game goes on.
    void anUnwritableFolderIsToldOnce()
    {
        QTemporaryDir dir;
        // A plain file stands where the folder should be, so the path can never be written,
        // whatever rights the user running the test has.
        QFile blocker(dir.filePath(QStringLiteral("no-es-carpeta")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = dir.filePath(QStringLiteral("no-es-carpeta/partida.json"));
        Game game;
        Journal journal(&game, path);
        QSignalSpy failed(&journal, &Journal::writeFailed);
        // Four presses give four attempts at writing, each brought to its end before the next, so
        // a signal per failure would be counted as four.
        for (int n : {2, 1, 2, 1}) {
            game.pressButton(n);
            QCoreApplication::processEvents();
            journal.flush();
        }
        // The signal may arrive through the event loop, so the count is waited for; the events are
        // then run once more to catch a second one.
        QTRY_COMPARE(failed.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), path);
        // Four presses less the starting one: the failed writes did not disturb the record.
        QCOMPARE(game.state().record.size(), std::size_t(3));
    }

    // The latest wish wins, whatever the order the thread sees them in.
    void theWriterCarriesOutTheLatestWish()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        auto *random = QRandomGenerator::global();
        // Many rounds, as the thread may run at any point among the requests. The rounds share one
        // path, so a removal may meet a file left by an earlier round or none at all.
        for (int round = 0; round < 50; ++round) {
            LatestFileWriter writer(path);
            const bool removeLast = random->bounded(2) == 1;
            // Five writes in quick succession, any of which may be overtaken; only the state after
            // flush() is checked.
            for (int i = 0; i < 5; ++i)
                writer.write(QByteArray::number(i));
            if (removeLast)
                writer.remove();
            else
                writer.write("last");
            writer.flush();
            QFile file(path);
            if (removeLast) {
                QVERIFY(!file.exists());
            } else {
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), QByteArray("last"));
            }
        }
    }
};

// The tests need an event loop but no windows, so a QCoreApplication is enough and no display is
// required.
QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
