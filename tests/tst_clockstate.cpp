// SPDX-License-Identifier: GPL-3.0-or-later
#include "clockstate.h"

#include <QTest>

class TestClockState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initialiseKeepsSettings()
    {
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
        ClockState state;
        state.initialise();
        state.centesima2 = 40;
        state.setTime(2, StartingTime{5, 7});
        QCOMPARE(state.minuto2, 5);
        QCOMPARE(state.segundo2, 7);
        QCOMPARE(state.centesima2, 0);
        QCOMPARE(state.minuto1, 60);
    }
};

QTEST_GUILESS_MAIN(TestClockState)
#include "tst_clockstate.moc"
