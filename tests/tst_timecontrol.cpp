// SPDX-License-Identifier: GPL-3.0-or-later
// Delay modes, stages and move counters of the clock core, and the check of
// their configured values and the presets.
#include "clocktestkit.h"
#include "presets.h"
#include "timecontrol.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using kit::left;

namespace {

// The tests' own rule for adding whole seconds: up to 255:59, hundredths kept.
int wholeSecondsAdded(int hundredths, int seconds)
{
    const int total = std::min(hundredths / 100 + seconds, 255 * 60 + 59);
    return total * 100 + hundredths % 100;
}

// The games of the increment's start: a Fischer increment in the classic
// set-up, a stage grid of two stages, Fischer with a cap.
enum class IncrementGame { Plain, Stages, Capped };

} // namespace

Q_DECLARE_METATYPE(IncrementStart)
Q_DECLARE_METATYPE(IncrementGame)

class TestTimeControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // When the increment is first given. Player 1 starts the game; player 2
    // completes move 1 after `used2` ticks, then player 1 after 500 ticks.
    // Worked out by hand: before each move (FIDE) both clocks start with
    // the increment and the starting press adds nothing; after each move
    // neither does; also at the first press the presser gets it then.
    // Every completed move adds it in each choice.
    void incrementStart_data()
    {
        QTest::addColumn<IncrementStart>("choice");
        QTest::addColumn<IncrementGame>("kind");
        QTest::addColumn<int>("startSeconds");
        QTest::addColumn<int>("used2");
        // both clocks before the first press, after it, then player 2's and
        // player 1's time after their first moves
        QTest::addColumn<QList<int>>("shown");
        const auto before = IncrementStart::BeforeEachMove, after = IncrementStart::AfterEachMove,
                   first = IncrementStart::AlsoFirstPress;
        const auto plain = IncrementGame::Plain, stages = IncrementGame::Stages, capped = IncrementGame::Capped;
        // 3 min + 2 s
        QTest::newRow("3+2 before each move: 3:02 on both") << before << plain << 180 << 700
                                                            << QList<int>{18200, 18200, 18200, 18200, 17700, 17900};
        QTest::newRow("3+2 after each move") << after << plain << 180 << 700
                                             << QList<int>{18000, 18000, 18000, 18000, 17500, 17700};
        QTest::newRow("3+2 also at the first press") << first << plain << 180 << 700
                                                     << QList<int>{18000, 18000, 18200, 18000, 17500, 17900};
        // 255:58 + 2 s: the start stops at 255:59, as an increment does.
        QTest::newRow("before each move, the start at 255:59") << before << plain << 255 * 60 + 58 << 0
                                                               << QList<int>{1535900, 1535900, 1535900, 1535900,
                                                                             1535900, 1535600};
        // 3:00, stage 1 of one move with Fischer 10 s, then 1 minute more
        // with Fischer 5 s.
        QTest::newRow("stages before each move") << before << stages << 180 << 700
                                                 << QList<int>{19000, 19000, 19000, 19000, 25300, 25500};
        QTest::newRow("stages after each move") << after << stages << 180 << 700
                                                << QList<int>{18000, 18000, 18000, 18000, 24300, 24500};
        QTest::newRow("stages also at the first press") << first << stages << 180 << 700
                                                        << QList<int>{18000, 18000, 19000, 18000, 24300, 25500};
        // 3:50, +15 s with a cap of 4 minutes: 4:05 is cut to 4:00.
        QTest::newRow("capped before each move: the start is capped") << before << capped << 230 << 2000
                                                                      << QList<int>{24000, 24000, 24000, 24000,
                                                                                    23500, 24000};
        QTest::newRow("capped after each move") << after << capped << 230 << 2000
                                                << QList<int>{23000, 23000, 23000, 23000, 22500, 24000};
        QTest::newRow("capped also at the first press") << first << capped << 230 << 2000
                                                        << QList<int>{23000, 23000, 24000, 23000, 22500, 24000};
    }
    void incrementStart()
    {
        QFETCH(IncrementStart, choice);
        QFETCH(IncrementGame, kind);
        QFETCH(int, startSeconds);
        QFETCH(int, used2);
        QFETCH(QList<int>, shown);
        TimeControl control;
        control.incrementStart = choice;
        ClockState s = kit::game(startSeconds, startSeconds, kind == IncrementGame::Plain ? 2 : 0,
                                 DelayMode::Fischer, control);
        if (kind == IncrementGame::Stages) {
            s.control.stageCount = 2;
            s.control.stage1Moves = 1;
            s.control.stage2Minutes = 1;
            s.method.stageTiming = {StageTiming{DelayMode::Fischer, 10}, StageTiming{DelayMode::Fischer, 5},
                                    StageTiming{}};
        } else if (kind == IncrementGame::Capped) {
            s.method.stageTiming[0] = {DelayMode::CappedFischer, 15};
            s.method.capMinutes = 4;
        }
        s.setTime(1, StartingTime{std::uint8_t(startSeconds / 60), std::int8_t(startSeconds % 60)});
        s.setTime(2, StartingTime{std::uint8_t(startSeconds / 60), std::int8_t(startSeconds % 60)});
        startNewGame(s);

        QCOMPARE((QList<int>{left(s, 1), left(s, 2)}), shown.mid(0, 2));
        kit::press(s, 1);
        QCOMPARE((QList<int>{left(s, 1), left(s, 2)}), shown.mid(2, 2));
        QCOMPARE(kit::run(s, 2, used2), 0L);
        kit::press(s, 2);
        QCOMPARE(left(s, 2), shown[4]);
        QCOMPARE(kit::run(s, 1, 500), 0L);
        kit::press(s, 1);
        QCOMPARE(left(s, 1), shown[5]);
        QCOMPARE(left(s, 2), shown[4]);
    }

    // P1 starts the game; then the players move in turn (P2 first), each
    // move lasting the given ticks. Both clocks are checked after every press.
    void delayModes_data()
    {
        QTest::addColumn<DelayMode>("mode");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QList<int>>("durations");
        QTest::newRow("Fischer 3 s") << DelayMode::Fischer << 3 << QList<int>{500, 150, 300, 1234, 0};
        QTest::newRow("Fischer off") << DelayMode::Fischer << 0 << QList<int>{500, 150, 300};
        QTest::newRow("Bronstein 3 s: shorter, longer, equal, none")
            << DelayMode::Bronstein << 3 << QList<int>{150, 500, 300, 0, 299, 301};
        QTest::newRow("Bronstein off") << DelayMode::Bronstein << 0 << QList<int>{150, 500};
        QTest::newRow("simple delay 3 s: shorter, longer, equal, none")
            << DelayMode::SimpleDelay << 3 << QList<int>{150, 500, 300, 0, 301, 299};
        QTest::newRow("simple delay 1 s") << DelayMode::SimpleDelay << 1 << QList<int>{99, 100, 101, 7777};
        QTest::newRow("simple delay off") << DelayMode::SimpleDelay << 0 << QList<int>{150, 500};
    }
    void delayModes()
    {
        QFETCH(DelayMode, mode);
        QFETCH(int, seconds);
        QFETCH(QList<int>, durations);
        ClockState s = kit::game(300, 300, seconds, mode);
        const int delay = seconds * 100;
        int model[3] = {0, 30000, 30000};
        int moves[3] = {0, 0, 0};

        kit::press(s, 1); // the starting press: no move; only Fischer gives anything
        if (mode == DelayMode::Fischer)
            model[1] = wholeSecondsAdded(model[1], seconds);
        QCOMPARE(left(s, 1), model[1]);
        QCOMPARE(movesDone(s, 1), 0);

        int p = 2;
        for (const int d : durations) {
            QCOMPARE(kit::run(s, p, d), 0L);
            model[p] -= mode == DelayMode::SimpleDelay ? std::max(0, d - delay) : d;
            QCOMPARE(left(s, p), model[p]);
            kit::press(s, p);
            ++moves[p];
            if (mode == DelayMode::Fischer)
                model[p] = wholeSecondsAdded(model[p], seconds);
            else if (mode == DelayMode::Bronstein)
                model[p] += std::min(d, delay);
            QCOMPARE(left(s, 1), model[1]);
            QCOMPARE(left(s, 2), model[2]);
            QCOMPARE(movesDone(s, p), moves[p]);
            QCOMPARE(movesDone(s, 3 - p), moves[3 - p]);
            QCOMPARE(int(s.turno), 3 - p);
            p = 3 - p;
        }
    }

    // P1 starts; P2's clock, holding `hundredths`, runs until its flag falls.
    void flagFallWithDelay_data()
    {
        QTest::addColumn<DelayMode>("mode");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<long>("flagTick");
        QTest::newRow("simple delay, then 1 s") << DelayMode::SimpleDelay << 2 << 100 << 300L;
        QTest::newRow("simple delay, falls right after it") << DelayMode::SimpleDelay << 2 << 1 << 201L;
        QTest::newRow("simple delay on a clock at 0:00") << DelayMode::SimpleDelay << 2 << 0 << 201L;
        QTest::newRow("Bronstein: falls inside the delay") << DelayMode::Bronstein << 5 << 300 << 300L;
        QTest::newRow("Fischer") << DelayMode::Fischer << 5 << 300 << 300L;
        QTest::newRow("simple delay off") << DelayMode::SimpleDelay << 0 << 100 << 100L;
    }
    void flagFallWithDelay()
    {
        QFETCH(DelayMode, mode);
        QFETCH(int, seconds);
        QFETCH(int, hundredths);
        QFETCH(long, flagTick);
        ClockState s = kit::game(300, 0, seconds, mode);
        s.centesima2 = std::int8_t(hundredths % 100);
        s.segundo2 = std::int8_t(hundredths / 100);
        kit::press(s, 1);
        const int waited = mode == DelayMode::SimpleDelay ? seconds * 100 : 0;
        for (long t = 1; t < flagTick; ++t) {
            QCOMPARE(delayRunning(s, 2), t <= waited);
            const TickResult r = tick(s, 2);
            QCOMPARE(r, t <= waited ? TickResult::Delayed : TickResult::Counted);
            QCOMPARE(left(s, 2), hundredths - std::max(0L, t - waited));
            QCOMPARE(delayLeft(s, 2), int(std::max(0L, waited - t)));
        }
        QCOMPARE(tick(s, 2), TickResult::FlagFell);
        QCOMPARE(left(s, 2), 0);
        QCOMPARE(s.caida2, 1);
    }

    // A Bronstein credit stops at 255:59.99 too: player 2's move runs 3 s,
    // then the clock is set to 255:59.50 (as "Ajustar tiempos…" may, the
    // move's ticks kept); giving the 3 s back would pass the most a clock
    // holds.
    void bronsteinCreditStopsAt255_59_99()
    {
        constexpr int most = (255 * 60 + 59) * 100 + 99;
        ClockState s = kit::game(300, 300, 5, DelayMode::Bronstein);
        kit::press(s, 1);
        QCOMPARE(kit::run(s, 2, 300), 0L);
        setHundredthsLeft(s, 2, most - 49);
        kit::press(s, 2);
        QCOMPARE(left(s, 2), most);
        QCOMPARE(s.game.timing[1].main, most); // the timing holds what the clock shows
        QCOMPARE(s.record.back().left, most);
        QCOMPARE(s.record.back().credit, 49);
    }

    void simpleDelayKeptThroughPauseAndLostAtTheMove()
    {
        ClockState s = kit::game(60, 60, 3, DelayMode::SimpleDelay);
        kit::press(s, 2); // P1's first move begins with 3 s of delay
        QCOMPARE(delayLeft(s, 1), 300);
        kit::run(s, 1, 120);
        // paused: no ticks; the rest of the delay waits for the resume
        QCOMPARE(delayLeft(s, 1), 180);
        QCOMPARE(left(s, 1), 6000);
        kit::run(s, 1, 100);
        QCOMPARE(delayLeft(s, 1), 80);
        kit::press(s, 1); // 80 hundredths of delay are lost
        QCOMPARE(delayLeft(s, 1), 0);
        QCOMPARE(delayLeft(s, 2), 300);
        QCOMPARE(left(s, 1), 6000);
        kit::press(s, 2);
        QCOMPARE(delayLeft(s, 1), 300); // a new move, a new delay
    }

    // P2 starts; then P1, P2, P1, ... each move lasting 7 ticks. Both clocks
    // are checked after every press against the stage rule.
    void stages_data()
    {
        QTest::addColumn<int>("stageCount");
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("n2");
        QTest::addColumn<int>("m2");
        QTest::addColumn<int>("m3");
        QTest::addColumn<int>("increment");
        QTest::addColumn<int>("startMinutes");
        QTest::addColumn<int>("movesEach");
        QTest::newRow("no stages") << 1 << 0 << 0 << 0 << 0 << 0 << 5 << 10;
        QTest::newRow("90/40 then 30, +30 s") << 2 << 40 << 0 << 30 << 0 << 30 << 90 << 45;
        QTest::newRow("three stages of 2 and 3 moves") << 3 << 2 << 3 << 5 << 7 << 1 << 1 << 8;
        QTest::newRow("stage 1 of one move") << 2 << 1 << 0 << 2 << 0 << 0 << 1 << 3;
        QTest::newRow("three stages of 1 and 1 move, no minutes") << 3 << 1 << 1 << 0 << 0 << 2 << 1 << 4;
        QTest::newRow("stage time stops at 255:59") << 2 << 2 << 0 << 30 << 0 << 0 << 250 << 3;
    }
    void stages()
    {
        QFETCH(int, stageCount);
        QFETCH(int, n1);
        QFETCH(int, n2);
        QFETCH(int, m2);
        QFETCH(int, m3);
        QFETCH(int, increment);
        QFETCH(int, startMinutes);
        QFETCH(int, movesEach);
        TimeControl control;
        control.stageCount = stageCount;
        control.stage1Moves = n1;
        control.stage2Moves = n2;
        control.stage2Minutes = m2;
        control.stage3Minutes = m3;
        ClockState s = kit::game(startMinutes * 60, startMinutes * 60, increment, DelayMode::Fischer, control);
        int model[3] = {0, startMinutes * 6000, startMinutes * 6000};
        int moves[3] = {0, 0, 0};

        kit::press(s, 2); // starts the game: the increment as always, no move
        model[2] = wholeSecondsAdded(model[2], increment);
        QCOMPARE(left(s, 2), model[2]);

        int p = 1;
        for (int press = 0; press < 2 * movesEach; ++press) {
            kit::run(s, p, 7);
            model[p] -= 7;
            kit::press(s, p);
            const int k = ++moves[p];
            model[p] = wholeSecondsAdded(model[p], increment);
            if (stageCount >= 2 && k == n1)
                model[p] = wholeSecondsAdded(model[p], m2 * 60);
            if (stageCount == 3 && k == n1 + n2)
                model[p] = wholeSecondsAdded(model[p], m3 * 60);
            const int stage = stageCount == 1 || k < n1 ? 1 : stageCount == 2 || k < n1 + n2 ? 2 : 3;
            QVERIFY2(left(s, 1) == model[1] && left(s, 2) == model[2],
                     qPrintable(u"after move %1 of player %2"_s.arg(k).arg(p)));
            QCOMPARE(movesDone(s, p), k);
            QCOMPARE(currentStage(s, p), stage);
            p = 3 - p;
        }
    }

    void movesCountedThroughPauseAndSetUp()
    {
        ClockState s = kit::game(300, 300, 0, DelayMode::Fischer);
        QVERIFY(!gameStarted(s));
        kit::press(s, 1);
        QVERIFY(gameStarted(s));
        QCOMPARE(movesDone(s, 1), 0);
        kit::run(s, 2, 100);
        // a pause: no ticks, then the same clock goes on
        kit::run(s, 2, 50);
        kit::press(s, 2);
        kit::press(s, 1);
        QCOMPARE(movesDone(s, 1), 1);
        QCOMPARE(movesDone(s, 2), 1);
        QCOMPARE(movesText(s), u"Jugadas: 1 · 1"_s);

        // after a pause and resume P1 may press again while P2's clock runs
        kit::press(s, 1);
        QCOMPARE(movesDone(s, 1), 2);
        QCOMPARE(int(s.turno), 2);

        // a flag fall and its reset set up a new game: its first press is no move
        s.minuto2 = 0;
        s.segundo2 = 0;
        s.centesima2 = 3;
        QCOMPARE(kit::run(s, 2, 10), 3L);
        resetAfterFlagFall(s, 2, {u"5"_s, u"0"_s, u"5"_s, u"0"_s});
        QVERIFY(!gameStarted(s));
        QCOMPARE(movesDone(s, 1) + movesDone(s, 2), 0);
        kit::press(s, 2);
        QCOMPARE(movesDone(s, 2), 0);
        kit::press(s, 1);
        QCOMPARE(movesDone(s, 1), 1);

        // the configuration's apply sets up a new game the same way
        startNewGame(s);
        QVERIFY(!gameStarted(s));
        QCOMPARE(movesDone(s, 1), 0);
        kit::press(s, 1);
        QCOMPARE(movesDone(s, 1), 0);
    }

    // After a pause and resume both buttons are enabled. A press of the
    // player whose clock does not run completes that player's move but the
    // opponent's move goes on: its used time and its delay are kept.
    void pressOutOfTurnKeepsTheOpponentsMove_data()
    {
        QTest::addColumn<DelayMode>("mode");
        QTest::addColumn<int>("p1Loses"); // hundredths P1's clock loses over its 150-tick move
        QTest::newRow("Bronstein 3 s") << DelayMode::Bronstein << 0;
        QTest::newRow("simple delay 1 s") << DelayMode::SimpleDelay << 50;
    }
    void pressOutOfTurnKeepsTheOpponentsMove()
    {
        QFETCH(DelayMode, mode);
        QFETCH(int, p1Loses);
        ClockState s = kit::game(300, 300, mode == DelayMode::Bronstein ? 3 : 1, mode);
        kit::press(s, 1);
        kit::run(s, 2, 100);
        kit::press(s, 2);
        kit::run(s, 1, 50);
        const MoveResult out = completeMoveByButton(s, 2); // P2 again, P1's clock still runs
        QCOMPARE(int(s.turno), 1);
        QCOMPARE(movesDone(s, 2), 2);
        QCOMPARE(s.record.back().used, 0);
        QVERIFY(!out.newTime2); // nothing used, nothing given back

        kit::run(s, 1, 100);
        const MoveResult in = completeMoveByButton(s, 1);
        QCOMPARE(left(s, 1), 30000 - p1Loses);
        QCOMPARE(s.record.back().used, 150);
        QCOMPARE(in.newTime1, mode == DelayMode::Bronstein);
        QVERIFY(!in.newTime2);
    }

    void sharedKeyPressStartsTheGameThenCountsBoth()
    {
        ClockState s = kit::game(300, 300, 2, DelayMode::Fischer);
        s.teclaJugador1 = s.teclaJugador2 = u' ';
        completeMoveByKey(s, u' ');
        QCOMPARE(movesDone(s, 1) + movesDone(s, 2), 0);
        completeMoveByKey(s, u' ');
        QCOMPARE(movesDone(s, 1), 1);
        QCOMPARE(movesDone(s, 2), 1);
    }

    void stagesShownInTheMovesText()
    {
        TimeControl control;
        control.stageCount = 2;
        control.stage1Moves = 1;
        ClockState s = kit::game(60, 60, 0, DelayMode::Fischer, control);
        kit::press(s, 1);
        kit::press(s, 2);
        QCOMPARE(movesText(s), u"Jugadas: 0 · 1 · Etapa: 1 · 2"_s);
    }

    // The status line adds the simple delay of the running clock while it is
    // waited, in tenths rounded up; other modes never show one.
    void statusTextShowsTheDelay_data()
    {
        QTest::addColumn<DelayMode>("mode");
        QTest::addColumn<int>("ticks"); // of player 2's clock after player 1's starting press
        QTest::addColumn<QString>("status");
        QTest::newRow("delay untouched") << DelayMode::SimpleDelay << 0 << u"Jugadas: 0 · 0 · Retardo: 2,0 s"_s;
        QTest::newRow("one tick: rounded up") << DelayMode::SimpleDelay << 1 << u"Jugadas: 0 · 0 · Retardo: 2,0 s"_s;
        QTest::newRow("ten ticks") << DelayMode::SimpleDelay << 10 << u"Jugadas: 0 · 0 · Retardo: 1,9 s"_s;
        QTest::newRow("last tick of the delay to go") << DelayMode::SimpleDelay << 199 << u"Jugadas: 0 · 0 · Retardo: 0,1 s"_s;
        QTest::newRow("delay over") << DelayMode::SimpleDelay << 200 << u"Jugadas: 0 · 0"_s;
        QTest::newRow("Bronstein") << DelayMode::Bronstein << 0 << u"Jugadas: 0 · 0"_s;
        QTest::newRow("Fischer") << DelayMode::Fischer << 0 << u"Jugadas: 0 · 0"_s;
    }
    void statusTextShowsTheDelay()
    {
        QFETCH(DelayMode, mode);
        QFETCH(int, ticks);
        QFETCH(QString, status);
        ClockState s = kit::game(60, 60, 2, mode);
        QCOMPARE(statusText(s), u"Jugadas: 0 · 0"_s);
        kit::press(s, 1);
        QCOMPARE(kit::run(s, 2, ticks), 0L);
        QCOMPARE(statusText(s), status);
    }

    void check_data()
    {
        QTest::addColumn<int>("stageCount");
        QTest::addColumn<QStringList>("texts"); // stage 1 moves, stage 2 moves, stage 2 minutes, stage 3 minutes, warnings 1 and 2
        QTest::addColumn<int>("refused");       // SetupField
        QTest::addColumn<QString>("message");
        QTest::addColumn<QList<int>>("values"); // n1, n2, m2, m3, warning 1, warning 2
        const int ok = int(SetupField::None);
        const int a = kAutomaticWarning;
        QTest::newRow("no stages: stage fields not read") << 1 << QStringList{u"x"_s, u"x"_s, u"x"_s, u"x"_s, u""_s, u" "_s} << ok << u""_s << QList<int>{0, 0, 0, 0, a, a};
        QTest::newRow("two stages") << 2 << QStringList{u"40"_s, u"x"_s, u"30"_s, u"x"_s, u""_s, u""_s} << ok << u""_s << QList<int>{40, 0, 30, 0, a, a};
        QTest::newRow("three stages, warnings set") << 3 << QStringList{u"2"_s, u"3"_s, u"5"_s, u"0"_s, u"30"_s, u"0"_s} << ok << u""_s << QList<int>{2, 3, 5, 0, 30, 0};
        QTest::newRow("largest values") << 3 << QStringList{u"255"_s, u"255"_s, u"255"_s, u"255"_s, u"600"_s, u"600"_s} << ok << u""_s << QList<int>{255, 255, 255, 255, 600, 600};
        QTest::newRow("hexadecimal like every field") << 2 << QStringList{u"$28"_s, u""_s, u" 30"_s, u""_s, u""_s, u""_s} << ok << u""_s << QList<int>{40, 0, 30, 0, a, a};
        QTest::newRow("stage 1 of 0 moves") << 2 << QStringList{u"0"_s, u""_s, u"30"_s, u""_s, u""_s, u""_s} << int(SetupField::Stage1Moves) << u"Las jugadas de la etapa 1 deben estar entre 1 y 255."_s << QList<int>{};
        QTest::newRow("stage 1 of 256 moves") << 3 << QStringList{u"256"_s, u"1"_s, u"30"_s, u"1"_s, u""_s, u""_s} << int(SetupField::Stage1Moves) << u"Las jugadas de la etapa 1 deben estar entre 1 y 255."_s << QList<int>{};
        QTest::newRow("stage 1 unreadable") << 2 << QStringList{u"cuarenta"_s, u""_s, u"30"_s, u""_s, u""_s, u""_s} << int(SetupField::Stage1Moves) << u"Las jugadas de la etapa 1 deben estar entre 1 y 255."_s << QList<int>{};
        QTest::newRow("stage 2 moves missing") << 3 << QStringList{u"40"_s, u""_s, u"30"_s, u"15"_s, u""_s, u""_s} << int(SetupField::Stage2Moves) << u"Las jugadas de la etapa 2 deben estar entre 1 y 255."_s << QList<int>{};
        QTest::newRow("stage 2 minutes 256") << 2 << QStringList{u"40"_s, u""_s, u"256"_s, u""_s, u""_s, u""_s} << int(SetupField::Stage2Minutes) << u"Los minutos de la etapa 2 deben estar entre 0 y 255."_s << QList<int>{};
        QTest::newRow("stage 3 minutes -1") << 3 << QStringList{u"40"_s, u"20"_s, u"60"_s, u"-1"_s, u""_s, u""_s} << int(SetupField::Stage3Minutes) << u"Los minutos de la etapa 3 deben estar entre 0 y 255."_s << QList<int>{};
        QTest::newRow("warning 1 of 601 s") << 1 << QStringList{u""_s, u""_s, u""_s, u""_s, u"601"_s, u""_s} << int(SetupField::Warning1) << u"El aviso de poco tiempo del jugador 1 debe estar entre 0 y 600 segundos."_s << QList<int>{};
        QTest::newRow("warning 2 unreadable") << 1 << QStringList{u""_s, u""_s, u""_s, u""_s, u"10"_s, u"diez"_s} << int(SetupField::Warning2) << u"El aviso de poco tiempo del jugador 2 debe estar entre 0 y 600 segundos."_s << QList<int>{};
        QTest::newRow("the first refused field is named") << 2 << QStringList{u"0"_s, u""_s, u"x"_s, u""_s, u"x"_s, u""_s} << int(SetupField::Stage1Moves) << u"Las jugadas de la etapa 1 deben estar entre 1 y 255."_s << QList<int>{};
        QTest::newRow("four stages") << 4 << QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s, u""_s, u""_s} << int(SetupField::StageCount) << u"El control de tiempo tiene 1, 2 o 3 etapas."_s << QList<int>{};
    }
    void check()
    {
        QFETCH(int, stageCount);
        QFETCH(QStringList, texts);
        QFETCH(int, refused);
        QFETCH(QString, message);
        QFETCH(QList<int>, values);
        const TimeControlTexts typed{DelayMode::Bronstein, stageCount, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]};
        const TimeControlCheck c = checkTimeControl(typed);
        QCOMPARE(int(c.refused), refused);
        QCOMPARE(c.message, message);
        QCOMPARE(c.accepted, values.size() == 6);
        if (!c.accepted)
            return;
        QCOMPARE(c.control.delayMode, DelayMode::Bronstein);
        QCOMPARE(c.control.stageCount, stageCount);
        const QList<int> got{c.control.stage1Moves, c.control.stage2Moves, c.control.stage2Minutes,
                             c.control.stage3Minutes, c.warning.seconds1, c.warning.seconds2};
        QCOMPARE(got, values);
    }

    void presetTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("values"); // seconds 1, seconds 2, increment, stages, n1, m2
        QTest::addColumn<DelayMode>("mode");
        QTest::newRow("bullet") << u"Bala 1+0"_s << QList<int>{60, 60, 0, 1, 0, 0} << DelayMode::Fischer;
        QTest::newRow("blitz 3+2") << u"Relámpago 3+2"_s << QList<int>{180, 180, 2, 1, 0, 0} << DelayMode::Fischer;
        QTest::newRow("blitz 5+3") << u"Relámpago 5+3"_s << QList<int>{300, 300, 3, 1, 0, 0} << DelayMode::Fischer;
        QTest::newRow("rapid 10+5") << u"Rápidas 10+5"_s << QList<int>{600, 600, 5, 1, 0, 0} << DelayMode::Fischer;
        QTest::newRow("rapid 15+10") << u"Rápidas 15+10"_s << QList<int>{900, 900, 10, 1, 0, 0} << DelayMode::Fischer;
        QTest::newRow("classical") << u"Clásicas 90/40 + 30, +30 s"_s << QList<int>{5400, 5400, 30, 2, 40, 30} << DelayMode::Fischer;
        QTest::newRow("armageddon") << u"Armagedón 5 contra 4"_s << QList<int>{300, 240, 0, 1, 0, 0} << DelayMode::Fischer;
    }
    void presetTable()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, values);
        QFETCH(DelayMode, mode);
        const auto &list = Preset::readyMade();
        const auto found = std::find_if(list.begin(), list.end(), [&](const Preset &p) { return p.name == name; });
        QVERIFY(found != list.end());
        const Setup &f = found->setup;
        const QList<int> got{f.time1.minutos * 60 + f.time1.segundos, f.time2.minutos * 60 + f.time2.segundos,
                             f.incrementOn ? f.increment : 0, f.control.stageCount, f.control.stage1Moves,
                             f.control.stage2Minutes};
        QCOMPARE(got, values);
        QCOMPARE(f.control.delayMode, mode);
    }

    void presetsPassTheChecks()
    {
        for (const Preset &p : Preset::readyMade()) {
            QVERIFY(p.setup.increment >= 0 && p.setup.increment < 50);
            const TimeControl &c = p.setup.control;
            const TimeControlTexts typed{c.delayMode, c.stageCount, QString::number(c.stage1Moves),
                                         QString::number(c.stage2Moves), QString::number(c.stage2Minutes),
                                         QString::number(c.stage3Minutes), {}, {}};
            QVERIFY2(checkTimeControl(typed).accepted, qPrintable(p.name));
        }
    }

    // The classical preset played out: completing move 40 adds the 30
    // minutes, so move 41 is played in stage 2.
    void classicalSecondStageAfterMove40()
    {
        const Preset &p = *std::find_if(Preset::readyMade().begin(), Preset::readyMade().end(),
                                        [](const Preset &q) { return q.name.startsWith(u"Clásicas"_s); });
        ClockState s = kit::game(5400, 5400, p.setup.increment, p.setup.control.delayMode, p.setup.control);
        kit::press(s, 2);
        for (int move = 1; move <= 41; ++move) {
            const int before = left(s, 1);
            kit::press(s, 1);
            QCOMPARE(left(s, 1) - before, 3000 + (move == 40 ? 180000 : 0));
            QCOMPARE(currentStage(s, 1), move < 40 ? 1 : 2);
            kit::press(s, 2);
        }
    }
};

QTEST_GUILESS_MAIN(TestTimeControl)
#include "tst_timecontrol.moc"
