// SPDX-License-Identifier: GPL-3.0-or-later
// The low-time warning: its threshold and its single report per crossing.
#include "clocktestkit.h"

#include <QTest>

using kit::left;

// The tests work on a bare ClockState and count the ticks themselves, so every expected value is
// plain arithmetic in hundredths. Two questions are kept apart: isLow asks about the clock as it
// stands, tickWentLow about the latest tick, which may be the one that took it below the
// threshold.
class TestLowTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The automatic threshold is a tenth of the starting time held between 1000 and 6000
    // hundredths: 125 s give 1250, 60 s would give 600 and are raised to 1000, 5400 s would give
    // 54000 and are cut to 6000. A setting in seconds is multiplied by 100 without those limits.
    void threshold_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("startSeconds");
        QTest::addColumn<int>("expected"); // hundredths
        QTest::newRow("1:00: a tenth is 6 s, at least 10 s") << kAutomaticWarning << 60 << 1000;
        QTest::newRow("0:00") << kAutomaticWarning << 0 << 1000;
        QTest::newRow("1:40: exactly 10 s") << kAutomaticWarning << 100 << 1000;
        QTest::newRow("2:05: 12.5 s") << kAutomaticWarning << 125 << 1250;
        QTest::newRow("3:00") << kAutomaticWarning << 180 << 1800;
        QTest::newRow("10:00: exactly 60 s") << kAutomaticWarning << 600 << 6000;
        QTest::newRow("90:00: at most 60 s") << kAutomaticWarning << 5400 << 6000;
        QTest::newRow("off") << 0 << 600 << 0;
        QTest::newRow("30 s set") << 30 << 600 << 3000;
        QTest::newRow("600 s set, above the automatic range") << 600 << 60 << 60000;
    }
    void threshold()
    {
        QFETCH(int, setting);
        QFETCH(int, startSeconds);
        QFETCH(int, expected);
        QCOMPARE(lowTimeThreshold(setting, startSeconds * 100), expected);

        // a game set up with it: low exactly below the threshold
        ClockState s = kit::game(startSeconds, 60, 0, DelayMode::Fischer);
        // The setting goes in before startNewGame, which works out the threshold the game then
        // keeps in lowThreshold.
        s.warning.seconds1 = setting;
        startNewGame(s);
        QCOMPARE(s.game.lowThreshold[0], expected);
        s.setTime(1, StartingTime{0, 0});
        s.centesima1 = 0;
        for (const int h : {expected - 1, expected, expected + 1}) {
            // With the warning off the threshold is 0, and -1 is no clock value. The remaining 0
            // and 1 must not be low.
            if (h < 0)
                continue;
            // The hundredths are split into the three counters: 1249 gives 0 minutes, 12 seconds
            // and 49 hundredths.
            s.segundo1 = std::int8_t(h / 100 % 60);
            s.minuto1 = std::uint8_t(h / 6000);
            s.centesima1 = std::int8_t(h % 100);
            QCOMPARE(isLow(s, 1), h < expected);
        }
    }

    // P2 starts, P1's clock (1:00, threshold 10 s) runs `firstRun` ticks,
    // P1 moves with the increment, P2 moves at once, P1's clock runs again.
    void reportedOncePerCrossing_data()
    {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("increment");
        QTest::addColumn<int>("firstRun");
        QTest::addColumn<int>("secondRun");
        // 5500 ticks leave 500, and the increment brings back 500, exactly 1000. That is not low,
        // so the first tick of the second run crosses again, making two reports.
        QTest::newRow("crossed, increment back to the threshold, crossed again") << kAutomaticWarning << 5 << 5500 << 200;
        QTest::newRow("crossed, increment stays below") << kAutomaticWarning << 2 << 5700 << 200;
        QTest::newRow("not yet crossed") << kAutomaticWarning << 0 << 5000 << 0;
        // The threshold is 1500: the first run ends at 1000, the increment makes it 2000, and tick
        // 501 of the second run crosses again.
        QTest::newRow("15 s set, increment above it") << 15 << 10 << 5000 << 700;
        QTest::newRow("warning off") << 0 << 5 << 5900 << 95;
    }
    void reportedOncePerCrossing()
    {
        QFETCH(int, setting);
        QFETCH(int, increment);
        QFETCH(int, firstRun);
        QFETCH(int, secondRun);
        ClockState s = kit::game(60, 60, increment, DelayMode::Fischer);
        s.warning.seconds1 = setting;
        startNewGame(s);
        const int threshold = setting == kAutomaticWarning ? 1000 : setting * 100;
        kit::press(s, 2);

        int reports = 0, expectedReports = 0;
        for (int t = 1; t <= firstRun; ++t) {
            QCOMPARE(tick(s, 1), TickResult::Counted); // the tick itself is as always
            // The crossing is the first value below the threshold, 999 for a threshold of 1000,
            // reached at tick 5001.
            const bool crossing = 6000 - t == threshold - 1;
            QCOMPARE(tickWentLow(s, 1), crossing);
            // The same tick is asked about twice, to compare and to count, so asking must not use
            // up the report.
            reports += tickWentLow(s, 1);
            expectedReports += crossing;
            QCOMPARE(isLow(s, 1), 6000 - t < threshold);
        }
        kit::press(s, 1);
        const int afterMove = 6000 - firstRun + increment * 100;
        QCOMPARE(left(s, 1), afterMove);
        QCOMPARE(isLow(s, 1), afterMove < threshold);
        kit::press(s, 2);
        for (int t = 1; t <= secondRun; ++t) {
            tick(s, 1);
            // A clock still below the threshold after its increment has nothing left to cross, so
            // it gives no second report.
            const bool crossing = afterMove >= threshold && afterMove - t == threshold - 1;
            QCOMPARE(tickWentLow(s, 1), crossing);
            reports += tickWentLow(s, 1);
            expectedReports += crossing;
        }
        QCOMPARE(reports, expectedReports);
        QVERIFY(!tickWentLow(s, 2));
    }

    void setUpBelowTheThresholdIsLowWithoutAReport()
    {
        ClockState s = kit::game(5, 60, 0, DelayMode::Fischer);
        QVERIFY(isLow(s, 1));
        kit::press(s, 2);
        // The tick is in the condition, so the check follows every tick but the one that drops the
        // flag.
        while (tick(s, 1) != TickResult::FlagFell)
            QVERIFY(!tickWentLow(s, 1));
    }

    void resetClearsTheLowState()
    {
        ClockState s = kit::game(60, 60, 0, DelayMode::Fischer);
        kit::press(s, 2);
        kit::run(s, 1, 5500);
        QVERIFY(isLow(s, 1));
        s.setTime(1, StartingTime{0, 0});
        QVERIFY(kit::run(s, 1, 5) > 0);
        // The texts put both clocks back to 1:00, well above the threshold.
        resetAfterFlagFall(s, 1, {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")});
        QVERIFY(!isLow(s, 1));
        kit::press(s, 2);
        // 6000 - 5001 = 999, the first value below 1000. The report coming again shows that the
        // earlier game's low state is gone.
        QCOMPARE(kit::run(s, 1, 5001), 0L);
        QVERIFY(tickWentLow(s, 1));
    }
};

QTEST_GUILESS_MAIN(TestLowTime)
#include "tst_lowtime.moc"
