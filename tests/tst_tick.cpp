// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick.h"
#include "timetext.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Plain ints, so the int columns of the test tables fit without a cast; setClock narrows them to
// the clock's 8-bit fields.
struct Time
{
    int minutes, seconds, hundredths;
};

// Sets the hundredths as well, which a StartingTime of minutes and seconds cannot carry. The
// writes go through the local p, so the tests rely on them reaching state itself.
void setClock(ClockState &state, int n, Time t)
{
    PlayerClock p = state.player(n);
    p.minuto = std::uint8_t(t.minutes);
    p.segundo = std::int8_t(t.seconds);
    p.centesima = std::int8_t(t.hundredths);
}

// Ticks player n's clock until its flag falls; returns the number of ticks.
long ticksUntilFlagFall(ClockState &state, int n)
{
    // Counting starts at 1 so that the falling tick is included: a clock at 0:00 gives 1. There is
    // no upper bound, so the loop ends only when tick() reports FlagFell.
    for (long count = 1;; ++count) {
        if (tick(state, n) == TickResult::FlagFell)
            return count;
    }
}

const ConfiguredTimes startUpTexts{u"60"_s, u"0"_s, u"60"_s, u"0"_s};

} // namespace

// Lets the test tables hold ConfiguredTimes in a column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(ConfiguredTimes)

class TestTick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneTick_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("hundredthsText");
        // before -> clock and hundredths texts shown after the tick
        QTest::newRow("60:00.00 borrows a second and a minute") << 1 << 60 << 0 << 0 << "59:59" << "99";
        QTest::newRow("60:00.02") << 2 << 60 << 0 << 2 << "60:00" << "01";
        // The borrow waits for the next tick: going from 01 to 00 leaves the minutes and seconds
        // as they were.
        QTest::newRow("60:00.01 shows 00 while running") << 1 << 60 << 0 << 1 << "60:00" << "00";
        QTest::newRow("1:00.00") << 2 << 1 << 0 << 0 << "00:59" << "99";
        QTest::newRow("0:10.00") << 1 << 0 << 10 << 0 << "00:09" << "99";
        // The lowest start that still gives Counted; from 0:00.01 the tick would reach zero and
        // return FlagFell.
        QTest::newRow("0:00.02") << 1 << 0 << 0 << 2 << "00:00" << "01";
    }
    void oneTick()
    {
        QFETCH(int, side);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(int, hundredths);
        ClockState state;
        state.initialise();
        setClock(state, side, {minutes, seconds, hundredths});
        // Copied before the tick, as the reference for the clock that must not move.
        const ClockState before = state;

        QCOMPARE(tick(state, side), TickResult::Counted);
        QTEST(clockText(state, side), "clock");
        QTEST(hundredthsText(state, side), "hundredthsText");
        QCOMPARE(state.caida1 + state.caida2, 0);
        // the other clock is untouched
        const int other = 3 - side;
        QCOMPARE(clockText(state, other), clockText(before, other));
        QCOMPARE(hundredthsText(state, other), hundredthsText(before, other));
    }

    void flagFallsAtZero_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::newRow("0:00 falls on the first tick") << 1 << 0 << 0;
        QTest::newRow("0:01") << 2 << 0 << 1;
        QTest::newRow("0:59") << 1 << 0 << 59;
        QTest::newRow("1:00") << 2 << 1 << 0;
        QTest::newRow("5:00") << 1 << 5 << 0;
        QTest::newRow("60:00") << 2 << 60 << 0;
        // 255 is the most an unsigned 8-bit minute holds; this row takes 100 * (255 * 60 + 59) =
        // 1535900 ticks.
        QTest::newRow("255:59") << 1 << 255 << 59;
    }
    // The tick that reaches zero is itself the falling one, so 0:01 takes 100 ticks, not 101. A
    // clock already at 0:00 has nothing to count, yet needs one tick to fall, hence the extra 1 in
    // the expected value.
    void flagFallsAtZero()
    {
        QFETCH(int, side);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        ClockState state;
        state.initialise();
        state.setTime(side, StartingTime{std::uint8_t(minutes), std::int8_t(seconds)});

        // every hundredth of the configured time is counted, no more, no less
        QCOMPARE(ticksUntilFlagFall(state, side), 100L * (60 * minutes + seconds) + (minutes + seconds == 0 ? 1 : 0));
        QCOMPARE(clockText(state, side), u"00:00"_s);
        QCOMPARE(hundredthsText(state, side), u"00"_s);
        QCOMPARE(side == 1 ? state.caida1 : state.caida2, 1);
    }

    // Checks the raw fields after each counted tick; the falling tick ends the loop unchecked. A
    // minute that wrapped below zero would read 255 and break the upper bound.
    void runningClockNeverWraps()
    {
        ClockState state;
        state.initialise();
        state.setTime(1, StartingTime{2, 0});
        while (tick(state, 1) == TickResult::Counted) {
            QVERIFY(state.minuto1 <= 2);
            QVERIFY(state.segundo1 >= 0 && state.segundo1 <= 59);
            QVERIFY(state.centesima1 >= 0 && state.centesima1 <= 99);
        }
    }

    // The argument is the side whose flag fell, so the message names the other player.
    void winner()
    {
        QCOMPARE(winnerMessage(1), u"El jugador 2 ha vencido"_s);
        QCOMPARE(winnerMessage(2), u"El jugador 1 ha vencido"_s);
    }

    void resetLoadsConfiguredTexts_data()
    {
        QTest::addColumn<ConfiguredTimes>("texts");
        QTest::addColumn<QString>("tiempo1");
        QTest::addColumn<QString>("tiempo2");
        QTest::addColumn<int>("minutes2");
        QTest::addColumn<int>("seconds2");
        QTest::newRow("start-up texts") << startUpTexts << "60:0" << "60:0" << 60 << 0;
        QTest::newRow("applied texts") << ConfiguredTimes{u"05"_s, u"00"_s, u"03"_s, u"30"_s} << "05:00" << "03:30" << 3 << 30;
        // A leading blank is accepted and $ marks hexadecimal, so $A is 10 minutes. The returned
        // texts keep what was typed, without padding.
        QTest::newRow("typed with a blank") << ConfiguredTimes{u" 5"_s, u"0"_s, u"$A"_s, u"0"_s} << " 5:0" << "$A:0" << 10 << 0;
    }
    void resetLoadsConfiguredTexts()
    {
        QFETCH(ConfiguredTimes, texts);
        ClockState state;
        state.initialise();
        // Set by hand, because tick() is called here without a press; the last check needs a known
        // side.
        state.turno = 1;
        state.setTime(1, StartingTime{0, 0});
        QCOMPARE(tick(state, 1), TickResult::FlagFell);

        const FlagFallReset reset = resetAfterFlagFall(state, 1, texts);
        QVERIFY(!reset.fellBack);
        QTEST(reset.tiempo1, "tiempo1");
        QTEST(reset.tiempo2, "tiempo2");
        QTEST(int(state.minuto2), "minutes2");
        QTEST(int(state.segundo2), "seconds2");
        QCOMPARE(state.centesima1, 0);
        QCOMPARE(state.centesima2, 0);
        QCOMPARE(state.caida1, 0);
        QCOMPARE(state.turno, 1); // the side whose flag fell is still named
    }

    // One bad field, of either player, is enough to refuse all four texts.
    void resetFallsBackToAppliedTimes_data()
    {
        QTest::addColumn<ConfiguredTimes>("texts");
        QTest::newRow("not a number") << ConfiguredTimes{u"5"_s, u"0"_s, u"cinco"_s, u"0"_s};
        QTest::newRow("empty") << ConfiguredTimes{u""_s, u"0"_s, u"5"_s, u"0"_s};
        QTest::newRow("too many minutes") << ConfiguredTimes{u"300"_s, u"0"_s, u"5"_s, u"0"_s};
        QTest::newRow("60 seconds") << ConfiguredTimes{u"5"_s, u"60"_s, u"5"_s, u"0"_s};
        QTest::newRow("negative") << ConfiguredTimes{u"5"_s, u"0"_s, u"5"_s, u"-1"_s};
    }
    void resetFallsBackToAppliedTimes()
    {
        QFETCH(ConfiguredTimes, texts);
        ClockState state;
        state.initialise();
        // Applied times that differ from every typed text, so the result shows which source was
        // used. Player 1 gets 10:05 even in the rows where his own 5:0 is readable.
        state.aplicado1 = StartingTime{10, 5};
        state.aplicado2 = StartingTime{3, 0};
        state.setTime(2, StartingTime{0, 0});
        QCOMPARE(tick(state, 2), TickResult::FlagFell);

        const FlagFallReset reset = resetAfterFlagFall(state, 2, texts);
        QVERIFY(reset.fellBack);
        QCOMPARE(reset.tiempo1, u"10:05"_s);
        QCOMPARE(reset.tiempo2, u"03:00"_s);
        QCOMPARE(clockText(state, 1), reset.tiempo1);
        QCOMPARE(clockText(state, 2), reset.tiempo2);
        QCOMPARE(state.caida2, 0);
        QVERIFY(unreadableTimesMessage(state).contains(u"10:05 y 03:00"_s));
    }

    // No times are applied after initialise(), so the fallback is its own 60:00. Player 2's
    // readable texts would have given 60:0, so the padded 60:00 shows that his clock fell back
    // too.
    void resetAtStartUpFallsBackTo60()
    {
        ClockState state;
        state.initialise();
        state.setTime(1, StartingTime{0, 0});
        tick(state, 1);
        const FlagFallReset reset = resetAfterFlagFall(state, 1, {u"x"_s, u"0"_s, u"60"_s, u"0"_s});
        QVERIFY(reset.fellBack);
        QCOMPARE(reset.tiempo1, u"60:00"_s);
        QCOMPARE(reset.tiempo2, u"60:00"_s);
    }
};

QTEST_GUILESS_MAIN(TestTick)
#include "tst_tick.moc"
