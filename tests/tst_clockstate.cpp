// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockstate.h"

#include <QTest>

#include <utility>

// Checks clock state as plain data, without any window: what a reset clears and keeps, how one
// player's clock is loaded, and how a total in hundredths is split into counters. Each test builds
// its own ClockState, so the tests share nothing and can run in any order.
class TestClockState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialiseKeepsSettings()
    {
        // Each field gets a value different from the one a reset would give, so a surviving or
        // cleared value is visible.
        ClockState state;
        state.turno = 2;
        state.incremento = 3;
        state.conIncremento = 1;
        state.modoTeclado = 1;
        state.teclaJugador1 = u'a';
        state.initialise();
        QCOMPARE(state.turno, 0);
        QCOMPARE(state.minuto1, 60);
        QCOMPARE(state.segundo2, 0);
        QCOMPARE(state.centesima1, 0);
        QCOMPARE(state.incremento, 3);
        QCOMPARE(state.conIncremento, 1);
        QCOMPARE(state.modoTeclado, 1);
        QCOMPARE(state.teclaJugador1, u'a');
    }

    void setTimeLoadsOneClock()
    {
        // The leftover 40 hundredths must go, or 5:07 would start as 5:07.40.
        ClockState state;
        state.initialise();
        state.centesima2 = 40;
        state.setTime(2, StartingTime{5, 7});
        QCOMPARE(state.minuto2, 5);
        QCOMPARE(state.segundo2, 7);
        QCOMPARE(state.centesima2, 0);
        QCOMPARE(state.minuto1, 60);
    }

    // A clock set from hundredths holds 0:00.00 up to 255:59.99, whatever it
    // is given: its three counters say so.
    void setFromHundredthsIsCapped_data()
    {
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QList<int>>("counters"); // minutes, seconds, hundredths
        // 18245 is 3 * 6000 + 2 * 100 + 45.
        QTest::newRow("3:02.45") << 18245 << QList<int>{3, 2, 45};
        QTest::newRow("255:59.99, the most") << (255 * 60 + 59) * 100 + 99 << QList<int>{255, 59, 99};
        // 1535999 + 1 = 1536000, the same total as 256 * 6000 in the next row.
        QTest::newRow("one hundredth beyond it") << (255 * 60 + 59) * 100 + 100 << QList<int>{255, 59, 99};
        QTest::newRow("256:00.00") << 256 * 6000 << QList<int>{255, 59, 99};
        QTest::newRow("far beyond") << 10'000'000 << QList<int>{255, 59, 99};
        QTest::newRow("below 0:00") << -5 << QList<int>{0, 0, 0};
    }
    void setFromHundredthsIsCapped()
    {
        QFETCH(int, hundredths);
        QFETCH(QList<int>, counters);
        for (const int n : {1, 2}) {
            ClockState state;
            state.initialise();
            setHundredthsLeft(state, n, hundredths);
            const PlayerClockValues p = std::as_const(state).player(n);
            // The inner parentheses keep the commas of the braced list from being read as macro
            // arguments.
            QCOMPARE((QList<int>{p.minuto, p.segundo, p.centesima}), counters);
            QCOMPARE(int(std::as_const(state).player(3 - n).minuto), 60); // the other clock is left alone
        }
    }
};

QTEST_GUILESS_MAIN(TestClockState)
#include "tst_clockstate.moc"
