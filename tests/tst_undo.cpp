// SPDX-License-Identifier: GPL-3.0-or-later
// Undoing presses and adjusting the times.
#include "adjust.h"
#include "clocktestkit.h"
#include "undo.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using kit::left;

namespace {

struct Before
{
    int left1, left2, turno, moves1, moves2;
    std::size_t rows;
    int delayLeft; // of the clock running before the press, by the tests' model
};

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // P1 starts; the players move in turn (P2 first) for the given ticks;
    // `charge` ticks pass after the last press. Then every press is undone,
    // back to the start, each compared with the state the test saw before it.
    void undoToTheStart_data()
    {
        QTest::addColumn<DelayMode>("mode");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("stage1Moves"); // 0 = no stages; else stage 2 brings 1 minute
        QTest::addColumn<QList<int>>("durations");
        QTest::addColumn<int>("charge");
        QTest::newRow("Fischer 3 s") << DelayMode::Fischer << 3 << 0 << QList<int>{500, 150, 300} << 250;
        QTest::newRow("no increment") << DelayMode::Fischer << 0 << 0 << QList<int>{500, 150} << 77;
        QTest::newRow("Bronstein 3 s") << DelayMode::Bronstein << 3 << 0 << QList<int>{150, 500, 300, 42} << 100;
        QTest::newRow("simple delay 3 s, charge past the delay") << DelayMode::SimpleDelay << 3 << 0 << QList<int>{150, 500, 300, 42} << 400;
        QTest::newRow("simple delay 3 s, charge inside the delay") << DelayMode::SimpleDelay << 3 << 0 << QList<int>{150, 500, 42, 10} << 5;
        QTest::newRow("across a stage transition") << DelayMode::Fischer << 2 << 2 << QList<int>{100, 100, 100, 100, 100} << 30;
        QTest::newRow("nothing passed since the press") << DelayMode::Bronstein << 2 << 0 << QList<int>{100, 300} << 0;
    }
    void undoToTheStart()
    {
        QFETCH(DelayMode, mode);
        QFETCH(int, seconds);
        QFETCH(int, stage1Moves);
        QFETCH(QList<int>, durations);
        QFETCH(int, charge);
        TimeControl control;
        if (stage1Moves > 0) {
            control.stageCount = 2;
            control.stage1Moves = stage1Moves;
            control.stage2Minutes = 1;
        }
        ClockState s = kit::game(300, 300, seconds, mode, control);
        const int delay = seconds * 100;
        const auto snapshot = [&](int delayLeft) {
            return Before{left(s, 1), left(s, 2), s.turno, movesDone(s, 1), movesDone(s, 2), kit::standingMoves(s.record).size(), delayLeft};
        };

        QVERIFY(!canUndo(s));
        std::vector<Before> saved{snapshot(0)};
        std::vector<int> after{0}; // ticks after each press before the next
        kit::press(s, 1);
        int p = 2;
        for (const int d : durations) {
            kit::run(s, p, d);
            after.back() = d;
            saved.push_back(snapshot(mode == DelayMode::SimpleDelay ? std::max(0, delay - d) : 0));
            after.push_back(0);
            kit::press(s, p);
            p = 3 - p;
        }
        kit::run(s, p, charge);
        after.back() = charge;
        if (stage1Moves > 0)
            QVERIFY(movesDone(s, 1) >= stage1Moves); // a transition is among the presses

        int sinceLater = 0;
        for (int j = int(saved.size()) - 1; j >= 0; --j) {
            const Before &b = saved[j];
            const int charged = after[j] + sinceLater;
            sinceLater = charged;
            QVERIFY(canUndo(s));
            const UndoResult r = undoLastPress(s);
            QVERIFY(r.undone);
            QVERIFY(!r.flagFell);
            const int running = j == 0 ? 0 : b.turno;
            QCOMPARE(r.running, running);
            const int loss = mode == DelayMode::SimpleDelay ? std::max(0, charged - b.delayLeft) : charged;
            QCOMPARE(left(s, 1), b.left1 - (running == 1 ? loss : 0));
            QCOMPARE(left(s, 2), b.left2 - (running == 2 ? loss : 0));
            QCOMPARE(int(s.turno), b.turno);
            QCOMPARE(movesDone(s, 1), b.moves1);
            QCOMPARE(movesDone(s, 2), b.moves2);
            QCOMPARE(kit::standingMoves(s.record).size(), b.rows);
            if (running != 0 && mode == DelayMode::SimpleDelay)
                QCOMPARE(delayLeft(s, running), std::max(0, b.delayLeft - charged));
        }
        QVERIFY(!canUndo(s));
        QVERIFY(!gameStarted(s));
        QVERIFY(!undoLastPress(s).undone);
        QCOMPARE(left(s, 1), 30000);
        QCOMPARE(left(s, 2), 30000);
    }

    // After an undo the game goes on from the restored state: the next press
    // gets its credit again as if the undone one had never been made.
    void playOnAfterUndo()
    {
        ClockState s = kit::game(300, 300, 3, DelayMode::Bronstein);
        kit::press(s, 1);
        kit::run(s, 2, 100);
        kit::press(s, 2); // P2 by mistake, 1 s back
        kit::run(s, 1, 40);
        undoLastPress(s); // P2 runs again, charged 40
        QCOMPARE(left(s, 2), 30000 - 100 - 40);
        kit::run(s, 2, 200);
        kit::press(s, 2); // the move took 340 ticks: 300 back
        QCOMPARE(left(s, 2), 30000 - 340 + 300);
        QCOMPARE(movesDone(s, 2), 1);
        QCOMPARE(kit::standingMoves(s.record).size(), std::size_t(1));
        QCOMPARE(s.record.back().used, 340);
    }

    void chargeMayRunTheClockOut()
    {
        ClockState s = kit::game(300, 300, 0, DelayMode::Fischer);
        kit::press(s, 2);
        s.segundo1 = 0;
        s.minuto1 = 0;
        s.centesima1 = 60;
        kit::run(s, 1, 10); // 0:00.50 left
        kit::press(s, 1);
        kit::run(s, 2, 100);
        const UndoResult r = undoLastPress(s);
        QVERIFY(r.undone && r.flagFell);
        QCOMPARE(r.running, 1);
        QCOMPARE(s.caida1, 1);
        QCOMPARE(left(s, 1), 0);
        QCOMPARE(left(s, 2), 30000); // P2's clock did not run: the press is gone
        QVERIFY(!canUndo(s));        // the flag fall is handled first
        resetAfterFlagFall(s, 1, {u"5"_s, u"0"_s, u"5"_s, u"0"_s});
        QVERIFY(!canUndo(s));
    }

    void chargeReportsALowCrossingOnce()
    {
        ClockState s = kit::game(60, 60, 0, DelayMode::Fischer); // threshold 10 s
        kit::press(s, 2);
        kit::run(s, 1, 6000 - 1050);
        kit::press(s, 1);
        kit::run(s, 2, 100);
        const UndoResult r = undoLastPress(s);
        QVERIFY(r.wentLow);
        QCOMPARE(left(s, 1), 950);
        QVERIFY(isLow(s, 1));
    }

    void lowStateComesBackWithTheUndo()
    {
        ClockState s = kit::game(60, 60, 10, DelayMode::Fischer); // threshold 10 s
        kit::press(s, 2);
        kit::run(s, 1, 5500); // 5.00 left: low, warned
        kit::press(s, 1);     // 15.00: no longer low
        QVERIFY(!isLow(s, 1));
        const UndoResult r = undoLastPress(s);
        QVERIFY(isLow(s, 1));
        QVERIFY(!r.wentLow); // warned before the press already
        kit::run(s, 1, 10);
        QVERIFY(!tickWentLow(s, 1));
    }

    void keyPressWithBothStepsIsUndoneWhole()
    {
        ClockState s = kit::game(300, 300, 2, DelayMode::Fischer);
        s.teclaJugador1 = s.teclaJugador2 = u' ';
        completeMoveByKey(s, u' ');
        kit::run(s, 1, 50);
        const int left1 = left(s, 1), left2 = left(s, 2);
        completeMoveByKey(s, u' ');
        QCOMPARE(s.presses.size(), std::size_t(2));
        const UndoResult r = undoLastPress(s);
        QCOMPARE(r.running, 1);
        QCOMPARE(left(s, 1), left1);
        QCOMPARE(left(s, 2), left2);
        QCOMPARE(movesDone(s, 1) + movesDone(s, 2), 0);
        QVERIFY(!completeMoveByKey(s, u'x').moved);
        QCOMPARE(s.presses.size(), std::size_t(1)); // a key that moved nothing is no press
    }

    // After a flag fall turno still names the fallen side, but no clock runs
    // before the starting press: undoing it gives back the time since.
    void undoingTheStartingPressRunsNoClock()
    {
        ClockState s = kit::game(300, 300, 0, DelayMode::Fischer);
        kit::press(s, 2);
        s.minuto1 = 0;
        s.segundo1 = 0;
        s.centesima1 = 5;
        QVERIFY(kit::run(s, 1, 10) > 0);
        resetAfterFlagFall(s, 1, {u"5"_s, u"0"_s, u"4"_s, u"0"_s});
        QCOMPARE(int(s.turno), 1);
        kit::press(s, 1);
        kit::run(s, 2, 250);
        const UndoResult r = undoLastPress(s);
        QVERIFY(r.undone);
        QCOMPARE(r.running, 0);
        QCOMPARE(left(s, 1), 30000);
        QCOMPARE(left(s, 2), 24000);
        QCOMPARE(int(s.turno), 1);
        QVERIFY(!gameStarted(s));
        QVERIFY(!canUndo(s));
    }

    void nothingToUndoAfterASetUp()
    {
        ClockState s = kit::game(300, 300, 0, DelayMode::Fischer);
        kit::press(s, 1);
        kit::press(s, 2);
        startNewGame(s);
        QVERIFY(!canUndo(s));
        const ClockState before = s;
        QVERIFY(!undoLastPress(s).undone);
        QCOMPARE(left(s, 1), left(before, 1));
        QCOMPARE(s.turno, before.turno);
    }

    void adjustCheck_data()
    {
        QTest::addColumn<QStringList>("texts"); // minutes, seconds, moves of player 1, then of player 2
        QTest::addColumn<int>("refused");
        QTest::addColumn<QString>("message");
        const int ok = int(AdjustmentField::None);
        QTest::newRow("valid") << QStringList{u"4"_s, u"59"_s, u"12"_s, u"0"_s, u"0"_s, u"11"_s} << ok << u""_s;
        QTest::newRow("largest") << QStringList{u"255"_s, u"59"_s, u"999"_s, u"255"_s, u"59"_s, u"999"_s} << ok << u""_s;
        QTest::newRow("minutes 1 too many") << QStringList{u"256"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s} << int(AdjustmentField::Minutos1) << u"Los minutos del jugador 1 deben estar entre 0 y 255."_s;
        QTest::newRow("seconds 1 of 60") << QStringList{u"1"_s, u"60"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s} << int(AdjustmentField::Segundos1) << u"Los segundos del jugador 1 deben estar entre 0 y 59."_s;
        QTest::newRow("moves 1 negative") << QStringList{u"1"_s, u"0"_s, u"-1"_s, u"0"_s, u"0"_s, u"0"_s} << int(AdjustmentField::Jugadas1) << u"Las jugadas del jugador 1 deben estar entre 0 y 999."_s;
        QTest::newRow("minutes 2 unreadable") << QStringList{u"1"_s, u"0"_s, u"0"_s, u"cinco"_s, u"0"_s, u"0"_s} << int(AdjustmentField::Minutos2) << u"Los minutos del jugador 2 deben estar entre 0 y 255."_s;
        QTest::newRow("seconds 2 empty") << QStringList{u"1"_s, u"0"_s, u"0"_s, u"1"_s, u""_s, u"0"_s} << int(AdjustmentField::Segundos2) << u"Los segundos del jugador 2 deben estar entre 0 y 59."_s;
        QTest::newRow("moves 2 of 1000") << QStringList{u"1"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s, u"1000"_s} << int(AdjustmentField::Jugadas2) << u"Las jugadas del jugador 2 deben estar entre 0 y 999."_s;
        QTest::newRow("first refusal named") << QStringList{u"1"_s, u"99"_s, u"x"_s, u"1"_s, u"0"_s, u"0"_s} << int(AdjustmentField::Segundos1) << u"Los segundos del jugador 1 deben estar entre 0 y 59."_s;
    }
    void adjustCheck()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, refused);
        QFETCH(QString, message);
        const AdjustmentCheck c = checkAdjustment({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]});
        QCOMPARE(int(c.refused), refused);
        QCOMPARE(c.message, message);
        QCOMPARE(c.accepted, refused == int(AdjustmentField::None));
        if (c.accepted) {
            QCOMPARE(c.value.time1.minutos * 60 + c.value.time1.segundos, texts[0].toInt() * 60 + texts[1].toInt());
            QCOMPARE(c.value.moves1, texts[2].toInt());
            QCOMPARE(c.value.time2.minutos * 60 + c.value.time2.segundos, texts[3].toInt() * 60 + texts[4].toInt());
            QCOMPARE(c.value.moves2, texts[5].toInt());
        }
    }

    void adjustSetsTimesMovesStageAndLowState()
    {
        TimeControl control;
        control.stageCount = 2;
        control.stage1Moves = 40;
        control.stage2Minutes = 30;
        ClockState s = kit::game(5400, 5400, 30, DelayMode::Fischer, control);
        kit::press(s, 1);
        kit::run(s, 2, 1234);
        kit::press(s, 2);
        const std::size_t rows = s.record.size();

        applyAdjustment(s, {StartingTime{0, 5}, StartingTime{20, 0}, 40, 39});
        QCOMPARE(left(s, 1), 500);
        QCOMPARE(left(s, 2), 120000);
        QCOMPARE(currentStage(s, 1), 2);
        QCOMPARE(currentStage(s, 2), 1);
        QVERIFY(isLow(s, 1));   // below 60 s (a tenth of 90 minutes, at most 60 s)
        QVERIFY(!isLow(s, 2));
        QVERIFY(!canUndo(s));   // no undo behind a correction
        QCOMPARE(s.record.size(), rows + 2); // a row for each correction
        QCOMPARE(s.record[rows].event, RecordEvent::Adjustment);
        QCOMPARE(s.record[rows].before, 540000 + 3000 - 0); // P1's 90:00 with the starting press's 30 s
        QCOMPARE(s.record[rows].left, 500);
        QCOMPARE(int(s.turno), 1);

        // the running clock was set below its threshold: no report
        for (int t = 0; t < 10; ++t) {
            tick(s, 1);
            QVERIFY(!tickWentLow(s, 1));
        }
        // P2's 40th move still brings the second stage
        kit::press(s, 1);
        kit::press(s, 2);
        QCOMPARE(left(s, 2), 120000 + 3000 + 180000);
        // and P1 adjusted back above the threshold is warned again on crossing
        applyAdjustment(s, {StartingTime{1, 1}, StartingTime{20, 0}, 41, 40});
        QVERIFY(!isLow(s, 1));
        QCOMPARE(kit::run(s, 1, 101), 0L);
        QVERIFY(tickWentLow(s, 1));
    }
};

QTEST_GUILESS_MAIN(TestUndo)
#include "tst_undo.moc"
