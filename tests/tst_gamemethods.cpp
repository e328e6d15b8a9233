// SPDX-License-Identifier: GPL-3.0-or-later
// The timing methods played through the Game: byo-yomi, Canadian byo-yomi,
// the hourglass, count-up and a mode per stage, with the presses, ticks,
// undo and adjustment the windows would make. Each row's expected figures
// are worked out by hand from the rules.
#include "clocktestkit.h"
#include "plurals.h"
#include "game.h"
#include "gamerecord.h"
#include "progress.h"
#include "timingmethod.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TimingMethod)

namespace {

int left(const ClockState &s, int n)
{
    return n == 1 ? s.minuto1 * 6000 + s.segundo1 * 100 + s.centesima1
                  : s.minuto2 * 6000 + s.segundo2 * 100 + s.centesima2;
}

using kit::byoYomi;
using kit::canadian;
using kit::only;

// Two stages, stage 1 of `moves` moves, stage 2 of `minutes`.
TimingMethod staged(int moves, int minutes, StageTiming first, StageTiming second)
{
    TimingMethod m;
    m.stages.stageCount = 2;
    m.stages.stage1Moves = moves;
    m.stages.stage2Minutes = minutes;
    m.stageTiming = {first, second, StageTiming{}};
    return m;
}

} // namespace

class TestGameMethods : public QObject
{
    Q_OBJECT

    // Sets up a game of `seconds` on both clocks (player 2's: seconds2, when
    // not negative) with the method.
    static void setUp(Game &game, const TimingMethod &method, int seconds, int seconds2 = -1)
    {
        if (seconds2 < 0)
            seconds2 = seconds;
        GameSetup setup;
        setup.setup.time1 = {std::uint8_t(seconds / 60), std::int8_t(seconds % 60)};
        setup.setup.time2 = {std::uint8_t(seconds2 / 60), std::int8_t(seconds2 % 60)};
        setup.setup.control = method.stages;
        setup.setup.method = method;
        setup.setup.warning = {0, 0}; // no low-time threshold: only the methods' own warnings
        game.applyConfiguration(setup);
    }

    struct Played
    {
        int flagSide = 0, flagTick = 0; // the flag that fell, on which tick of its step
    };

    // The script: "p1" player 1 presses, "t2:300" 300 ticks of clock 2,
    // "u" undo, "a:M:S:L:M:S:L" "Ajustar tiempos…" (minutes, seconds,
    // periods or moves left of each player; the move counters kept).
    static Played play(Game &game, const QString &script)
    {
        Played played;
        QSignalSpy flags(&game, &Game::flagFell);
        for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
            if (step.startsWith(u'p')) {
                game.pressButton(step.mid(1).toInt());
            } else if (step.startsWith(u't')) {
                const int n = step.mid(1, 1).toInt();
                const int ticks = step.mid(3).toInt();
                for (int t = 1; t <= ticks; ++t) {
                    game.tick(n);
                    if (!flags.isEmpty())
                        return {flags.first().first().toInt(), t};
                }
            } else if (step == u"u") {
                // The arbiter's undo: pause, take back, go on.
                const bool ran = game.runningSide() != 0;
                game.pause();
                game.undo();
                if (ran)
                    game.resume();
            } else if (step.startsWith(u"a:")) {
                const QStringList v = step.mid(2).split(u':');
                Adjustment a;
                a.time1 = {std::uint8_t(v[0].toInt()), std::int8_t(v[1].toInt())};
                a.overtimeLeft1 = v[2].toInt();
                a.time2 = {std::uint8_t(v[3].toInt()), std::int8_t(v[4].toInt())};
                a.overtimeLeft2 = v[5].toInt();
                a.moves1 = movesDone(game.state(), 1);
                a.moves2 = movesDone(game.state(), 2);
                game.adjust(a);
            }
        }
        return played;
    }

private Q_SLOTS:
    // The texts as the program shows them: "1 jugada", "2 jugadas".
    void initTestCase() { QVERIFY(ClockPlurals::install()); }

    void methods_data()
    {
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("left1");
        QTest::addColumn<int>("left2");
        QTest::addColumn<int>("flagSide");
        QTest::addColumn<int>("flagTick"); // of the step it fell in
        QTest::addColumn<int>("periodsUsedUp");
        QTest::addColumn<int>("credit");   // of the record's last move; -1 = none
        QTest::addColumn<QString>("status");

        const TimingMethod byo = byoYomi(2, 10);
        // 1 s of main time; the 100th tick begins the overtime, a full period.
        QTest::newRow("byo-yomi: overtime begins")
            << byo << 1 << u"p2 t1:100"_s << 1000 << 100 << 0 << 0 << 0 << -1
            << u"Jugadas: 0 · 0 · Byo-yomi: 2 × 0:10"_s;
        QTest::newRow("byo-yomi: a move a hundredth before the end keeps the period")
            << byo << 1 << u"p2 t1:100 t1:999 p1"_s << 1000 << 100 << 0 << 0 << 0 << 999 // the first period in its own row
            << u"Jugadas: 1 · 0 · Byo-yomi: 2 × 0:10"_s;
        QTest::newRow("byo-yomi: a period used up is told, the next starts full")
            << byo << 1 << u"p2 t1:100 t1:1000"_s << 1000 << 100 << 0 << 0 << 1 << -1
            << u"Jugadas: 0 · 0 · Byo-yomi: 1 × 0:10"_s;
        QTest::newRow("byo-yomi: the last period's end is the flag")
            << byo << 1 << u"p2 t1:2100"_s << 0 << 0 << 1 << 2100 << 1 << -1 << QString();
        QTest::newRow("byo-yomi: set to 0:00, in overtime at once")
            << byo << 0 << u"p2 t1:10"_s << 990 << 1000 << 0 << 0 << 0 << -1
            << u"Jugadas: 0 · 0 · Byo-yomi: 2 × 0:10"_s;

        const TimingMethod can = canadian(2, 1);
        QTest::newRow("canadian: moves in main time do not count")
            << can << 1 << u"p2 t1:50 p1 p2"_s << 50 << 100 << 0 << 0 << 0 << 0
            << u"Jugadas: 1 · 1 · Canadiense: 2 jugadas en 1:00"_s;
        QTest::newRow("canadian: one move of two, the period runs on")
            << can << 1 << u"p2 t1:100 t1:50 p1 p2 t1:50"_s << 5900 << 100 << 0 << 0 << 0 << 0
            << u"Jugadas: 1 · 1 · Canadiense: 1 jugada en 0:59"_s;
        QTest::newRow("canadian: the second move starts a fresh period")
            << can << 1 << u"p2 t1:100 t1:50 p1 p2 t1:50 p1"_s << 6000 << 100 << 0 << 0 << 0 << 0 // the fresh one in its own row
            << u"Jugadas: 2 · 1 · Canadiense: 2 jugadas en 1:00"_s;
        QTest::newRow("canadian: the last 10 s")
            << can << 1 << u"p2 t1:100 t1:5000"_s << 1000 << 100 << 0 << 0 << 0 << -1
            << u"Jugadas: 0 · 0 · Canadiense: 2 jugadas en 0:10"_s;
        QTest::newRow("canadian: the period's end is the flag")
            << can << 1 << u"p2 t1:100 t1:6000"_s << 0 << 0 << 1 << 6000 << 0 << -1 << QString();

        const TimingMethod sand = only(Overtime::Hourglass);
        QTest::newRow("hourglass: the running clock's time goes to the other")
            << sand << 60 << u"p2 t1:500 p1 t2:200"_s << 5700 << 6300 << 0 << 0 << 0 << 0
            << u"Jugadas: 1 · 0 · Reloj de arena"_s;
        QTest::newRow("hourglass: the flag as without overtime")
            << sand << 60 << u"p2 t1:6000"_s << 0 << 0 << 1 << 6000 << 0 << -1 << QString();

        const TimingMethod up = only(Overtime::CountUp);
        QTest::newRow("count-up: from 0:00 whatever the starting time")
            << up << 60 << u"p2 t1:300 p1 t2:20"_s << 300 << 20 << 0 << 0 << 0 << 0
            << u"Jugadas: 1 · 0 · Cuenta hacia arriba"_s;

        // 40 moves, then 60 minutes with a 5 s delay (1 move and 1 minute here).
        const TimingMethod delayLater = staged(1, 1, {}, {DelayMode::SimpleDelay, 5});
        QTest::newRow("stage modes: none in stage 1, the stage's minutes")
            << delayLater << 10 << u"p2 t1:100 p1"_s << 6900 << 1000 << 0 << 0 << 0 << 0
            << u"Jugadas: 1 · 0 · Etapa: 2 · 1"_s;
        QTest::newRow("stage modes: the delay of stage 2")
            << delayLater << 10 << u"p2 t1:100 p1 p2 t1:600 p1"_s << 6800 << 7000 << 0 << 0 << 0 << 500
            << u"Jugadas: 2 · 1 · Etapa: 2 · 2 · Retardo: 5,0 s"_s;
        QTest::newRow("stage modes: the delay shown while waited")
            << delayLater << 10 << u"p2 t1:100 p1 p2 t1:260"_s << 6900 << 7000 << 0 << 0 << 0 << 0
            << u"Jugadas: 1 · 1 · Etapa: 2 · 2 · Retardo: 2,4 s"_s;
        // 90 minutes for 40 moves, then 30, with 30 s from move 1.
        const TimingMethod fromOne = staged(1, 1, {DelayMode::Fischer, 30}, {DelayMode::Fischer, 30});
        QTest::newRow("stage modes: Fischer from the starting press")
            << fromOne << 10 << u"p2 t1:100 p1"_s << 900 + 3000 + 6000 << 4000 << 0 << 0 << 0 << 3000
            << u"Jugadas: 1 · 0 · Etapa: 2 · 1"_s;
        // Armageddon with 2 s from move 61 (move 2 here).
        const TimingMethod armageddon = staged(1, 0, {}, {DelayMode::Fischer, 2});
        QTest::newRow("stage modes: Fischer from a later move")
            << armageddon << 10 << u"p2 t1:100 p1 p2 t1:100 p1"_s << 1000 << 1000 << 0 << 0 << 0 << 200
            << u"Jugadas: 2 · 1 · Etapa: 2 · 2"_s;

        // Undo keeps every method's state.
        QTest::newRow("undo: a byo-yomi move")
            << byo << 1 << u"p2 t1:100 t1:950 p1 u"_s << 50 << 100 << 0 << 0 << 0 << -1
            << u"Jugadas: 0 · 0 · Byo-yomi: 2 × 0:10"_s;
        QTest::newRow("undo: a used-up period stays used after a move")
            << byo << 1 << u"p2 t1:100 t1:1050 p1 u"_s << 950 << 100 << 0 << 0 << 1 << -1
            << u"Jugadas: 0 · 0 · Byo-yomi: 1 × 0:10"_s;
        QTest::newRow("undo: a Canadian move")
            << can << 1 << u"p2 t1:100 t1:10 p1 u"_s << 5990 << 100 << 0 << 0 << 0 << -1
            << u"Jugadas: 0 · 0 · Canadiense: 2 jugadas en 0:59"_s;
        QTest::newRow("undo: an hourglass move")
            << sand << 60 << u"p2 t1:500 p1 t2:100 u"_s << 5400 << 6600 << 0 << 0 << 0 << -1
            << u"Jugadas: 0 · 0 · Reloj de arena"_s;

        // "Ajustar tiempos…".
        QTest::newRow("adjust: byo-yomi period time and periods left")
            << byo << 1 << u"p2 t1:100 t1:10 a:0:05:1:0:01:2"_s << 500 << 100 << 0 << 0 << 0 << -1
            << u"Jugadas: 0 · 0 · Byo-yomi: 1 × 0:10"_s;
        QTest::newRow("adjust: one period left, its end is the flag")
            << byo << 1 << u"p2 t1:100 a:0:05:1:0:01:2 t1:500"_s << 0 << 0 << 1 << 500 << 0 << -1 << QString();
        QTest::newRow("adjust: Canadian moves left")
            << can << 1 << u"p2 t1:100 a:0:30:1:0:01:0 p1"_s << 6000 << 100 << 0 << 0 << 0 << 0 // the fresh period in its own row
            << u"Jugadas: 1 · 0 · Canadiense: 2 jugadas en 1:00"_s;
        QTest::newRow("adjust: main time 0:00 begins the overtime")
            << can << 10 << u"p2 t1:100 a:0:00:0:0:10:0"_s << 6000 << 1000 << 0 << 0 << 0 << -1
            << u"Jugadas: 0 · 0 · Canadiense: 2 jugadas en 1:00"_s;
        QTest::newRow("adjust: count-up")
            << up << 0 << u"p2 t1:100 a:1:00:0:0:00:0 t1:1"_s << 6001 << 0 << 0 << 0 << 0 << -1
            << u"Jugadas: 0 · 0 · Cuenta hacia arriba"_s;
    }

    void methods()
    {
        QFETCH(TimingMethod, method);
        QFETCH(int, seconds);
        QFETCH(QString, script);
        QFETCH(int, left1);
        QFETCH(int, left2);
        QFETCH(int, flagSide);
        QFETCH(int, flagTick);
        QFETCH(int, periodsUsedUp);
        QFETCH(int, credit);
        QFETCH(QString, status);

        Game game;
        setUp(game, method, seconds);
        QSignalSpy low(&game, &Game::wentLow);
        QSignalSpy usedUp(&game, &Game::periodUsedUp);
        QSignalSpy notices(&game, &Game::notice);
        const Played played = play(game, script);
        QCOMPARE(played.flagSide, flagSide);
        QCOMPARE(played.flagTick, flagTick);
        QCOMPARE(low.size(), 0); // no low-time threshold here
        QCOMPARE(usedUp.size(), periodsUsedUp);
        QCOMPARE(notices.size(), 0);
        if (flagSide != 0)
            return; // the clocks were set up again
        QCOMPARE(left(game.state(), 1), left1);
        QCOMPARE(left(game.state(), 2), left2);
        // What the last move that stands got back: its credit, or under
        // byo-yomi and Canadian the period's time (a column of its own).
        const std::vector<RecordRow> moves = kit::standingMoves(game.state().record);
        const bool periods = method.overtime == Overtime::ByoYomi || method.overtime == Overtime::Canadian;
        QCOMPARE(moves.empty() ? -1 : periods ? moves.back().added : moves.back().credit, credit);
        QCOMPARE(statusText(game.state()), status);
    }

    // The last ten seconds counted a tick each second: those of every
    // byo-yomi and Canadian period, those of main time only when asked for;
    // the low-time red follows the period. "10 9 … 1" are the seconds
    // counted, "P" a byo-yomi period used up, in order.
    void countdown_data()
    {
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("countMainTime");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<bool>("low1"); // player 1's figures red at the end

        const QString tenToOne = u"10 9 8 7 6 5 4 3 2 1"_s;
        const TimingMethod byo = byoYomi(2, 30);
        QTest::newRow("byo-yomi: 20 s into the period, nothing yet")
            << byo << 1 << false << u"p2 t1:100 t1:1999"_s << QString() << false;
        QTest::newRow("byo-yomi: the period's last ten seconds")
            << byo << 1 << false << u"p2 t1:100 t1:2999"_s << tenToOne << true;
        QTest::newRow("byo-yomi: a period used up, the next counted again")
            << byo << 1 << false << u"p2 t1:100 t1:3000 t1:2999"_s << tenToOne + u" P "_s + tenToOne << true;
        QTest::newRow("byo-yomi: a move gives the period back, not red")
            << byo << 1 << false << u"p2 t1:100 t1:2500 p1 p2"_s << u"10 9 8 7 6 5"_s << false;
        QTest::newRow("byo-yomi: main time is not counted, its low time is red")
            << byo << 15 << false << u"p2 t1:1499"_s << QString() << true;
        QTest::newRow("byo-yomi: main time counted when asked for")
            << byo << 15 << true << u"p2 t1:1500"_s << tenToOne << false;
        const TimingMethod can = canadian(2, 1);
        QTest::newRow("canadian: the period's last ten seconds, red from 10.00")
            << can << 1 << false << u"p2 t1:100 t1:5000"_s << u"10"_s << true;
        QTest::newRow("canadian: 10.01 s left, not red yet")
            << can << 1 << false << u"p2 t1:100 t1:4999"_s << QString() << false;
        QTest::newRow("sudden death: not counted by default")
            << TimingMethod() << 12 << false << u"p2 t1:1199"_s << QString() << true;
        QTest::newRow("sudden death: counted when asked for")
            << TimingMethod() << 12 << true << u"p2 t1:1199"_s << tenToOne << true;
        QTest::newRow("count-up: never counted")
            << only(Overtime::CountUp) << 0 << true << u"p2 t1:1500"_s << QString() << false;
        // 5 s counted up from 0:00, under the automatic 10 s of a 0:00 start
        QTest::newRow("count-up: never red, not even below the warning")
            << only(Overtime::CountUp) << 0 << false << u"p2 t1:500"_s << QString() << false;
        QTest::newRow("count-up: never red after a move either")
            << only(Overtime::CountUp) << 30 << false << u"p2 t1:500 p1 t2:200 p2"_s << QString() << false;
    }
    void countdown()
    {
        QFETCH(TimingMethod, method);
        QFETCH(int, seconds);
        QFETCH(bool, countMainTime);
        QFETCH(QString, script);

        Game game;
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = {std::uint8_t(seconds / 60), std::int8_t(seconds % 60)};
        setup.setup.control = method.stages;
        setup.setup.method = method;
        setup.setup.warning.countMainTime = countMainTime;
        game.applyConfiguration(setup);
        QStringList counted;
        connect(&game, &Game::countdown, this, [&](int n, int second) {
            QCOMPARE(n, 1);
            counted << QString::number(second);
        });
        connect(&game, &Game::periodUsedUp, this, [&](int n) {
            QCOMPARE(n, 1);
            counted << u"P"_s;
        });
        play(game, script);
        QTEST(counted.join(u' '), "counted");
        QTEST(isLow(game.state(), 1), "low1");
    }

    // Under every method the record of a game with an undo, an adjustment
    // and a flag fall tells each of them, and every row adds up: before -
    // used + credit + added + correction = left (count-up: before + used +
    // added + correction = left). The added column holds only what the
    // method adds besides the credit, the correction what the adjustment did.
    void recordAddsUp_data()
    {
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("events"); // M move, U undo, A adjustment, P period used up, S period started, F flag, E end
        QTest::addColumn<bool>("added");     // some row of a move has something added

        // P1 and P2 move, P2's move is taken back and made again, both
        // clocks are corrected (P1 0:09, P2 0:20), P1 moves, P2's flag falls.
        const QString play = u"p2 t1:300 p1 t2:450 p2 t1:120 u t2:80 p2 a:0:09:0:0:20:0 t1:200 p1 t2:9000"_s;
        TimingMethod fischer;
        fischer.stageTiming[0] = {DelayMode::Fischer, 2};
        TimingMethod bronstein;
        bronstein.stageTiming[0] = {DelayMode::Bronstein, 3};
        TimingMethod delay;
        delay.stageTiming[0] = {DelayMode::SimpleDelay, 2};
        QTest::newRow("Fischer") << fischer << 10 << play << u"M M U M A M F E"_s << false; // P1 already at 0:09
        QTest::newRow("Bronstein") << bronstein << 10 << play << u"M M U M A A M F E"_s << false;
        QTest::newRow("simple delay") << delay << 10 << play << u"M M U M A M F E"_s << false;
        QTest::newRow("stages") << staged(1, 1, {DelayMode::Fischer, 2}, {DelayMode::Fischer, 2}) << 10 << play
                                << u"M M U M A A M F E"_s << true;
        QTest::newRow("byo-yomi") << byoYomi(2, 5) << 10 << play << u"M M U M A A M S P F E"_s << false;
        QTest::newRow("byo-yomi, a move in a period")
            << byoYomi(2, 5) << 10 << play.chopped(7) + u"t2:2300 p2 t1:9000"_s << u"M M U M A A M S M S P F E"_s << true;
        QTest::newRow("canadian") << canadian(1, 1) << 10 << play << u"M M U M A A M S F E"_s << false;
        QTest::newRow("hourglass") << only(Overtime::Hourglass) << 10 << play << u"M M U M A A M F E"_s << true;
        QTest::newRow("count-up") << only(Overtime::CountUp) << 10 << play << u"M M U M A A M"_s << false;
    }
    void recordAddsUp()
    {
        QFETCH(TimingMethod, method);
        QFETCH(int, seconds);
        QFETCH(QString, script);
        Game game;
        setUp(game, method, seconds);
        play(game, script);
        const std::vector<RecordRow> &record = game.state().record;
        const bool countsUp = method.overtime == Overtime::CountUp;
        QStringList events;
        bool added = false;
        for (const RecordRow &row : record) {
            events << QString(QChar(u"MUAPSFE"[int(row.event)]));
            const int expected = countsUp ? row.before + row.used + row.added + row.correction
                                          : row.before - row.used + row.credit + row.added + row.correction;
            QVERIFY2(expected == row.left, qPrintable(u"row %1 does not add up"_s.arg(events.size())));
            added = added || (row.event == RecordEvent::Move && row.added != 0);
        }
        QTEST(events.join(u' '), "events");
        QTEST(added, "added");
    }

    // Count-up stands at 255:59.99: the game pauses and says so; no flag.
    void countUpStops()
    {
        Game game;
        setUp(game, only(Overtime::CountUp), 0);
        QSignalSpy notices(&game, &Game::notice);
        QSignalSpy flags(&game, &Game::flagFell);
        play(game, u"p1 t2:10 a:0:00:0:255:59:0 t2:98"_s);
        QCOMPARE(notices.size(), 0);
        QCOMPARE(game.runState(), Game::RunState::Running);
        game.tick(2);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.first().first().toString(), u"El reloj del jugador 2 ha llegado a 255:59 y se detiene."_s);
        QCOMPARE(game.runState(), Game::RunState::Paused);
        QCOMPARE(left(game.state(), 2), ((255 * 60 + 59) * 100 + 99));
        QVERIFY(!game.moveButtonEnabled(1) && !game.moveButtonEnabled(2));
        QCOMPARE(flags.size(), 0);
    }

    // The flag fall sets up a new game of the method on the configured times.
    void flagFallSetsUpTheMethodAgain()
    {
        Game game;
        setUp(game, byoYomi(2, 10), 1);
        game.setConfiguredTimes({u"0"_s, u"1"_s, u"0"_s, u"0"_s});
        QCOMPARE(play(game, u"p2 t1:2100"_s).flagSide, 1);
        QCOMPARE(left(game.state(), 1), 100);
        QCOMPARE(left(game.state(), 2), 1000); // 0:00 begins the overtime
        QCOMPARE(statusText(game.state()), u"Jugadas: 0 · 0 · Byo-yomi: 2 × 0:10"_s);
    }

    // With the hourglass the waiting player's clock changes on every tick of
    // the running one, so it is shown anew on each: one clockChanged of each
    // clock a tick, the waiting one's with its new time.
    void hourglassShowsTheWaitingClockEveryTick()
    {
        Game game;
        setUp(game, only(Overtime::Hourglass), 60);
        game.pressButton(2); // player 1's clock runs
        QList<int> shown1, shown2;
        connect(&game, &Game::clockChanged, this, [&](int n) {
            (n == 1 ? shown1 : shown2) << left(game.state(), n);
        });
        for (int t = 0; t < 5; ++t)
            game.tick(1);
        QCOMPARE(shown1, (QList<int>{5999, 5998, 5997, 5996, 5995}));
        QCOMPARE(shown2, (QList<int>{6001, 6002, 6003, 6004, 6005}));
    }

    // A game taken up again plays by its own method from its first tick:
    // the hourglass gives the waiting player what the runner loses.
    void restoredGamePlaysByItsMethod()
    {
        Game hourglass;
        setUp(hourglass, only(Overtime::Hourglass), 60);
        hourglass.pressButton(2);
        hourglass.tick(1);
        Game game;
        game.restore(hourglass.state());
        game.resume();
        game.tick(1);
        QCOMPARE(left(game.state(), 1), 6000 - 2);
        QCOMPARE(left(game.state(), 2), 6000 + 2);
    }
};

QTEST_GUILESS_MAIN(TestGameMethods)
#include "tst_gamemethods.moc"
