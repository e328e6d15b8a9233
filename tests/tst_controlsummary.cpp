// SPDX-License-Identifier: GPL-3.0-or-later
// The time control in force, in short, as the line under the clocks shows it.
#include "controlsummary.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Builds time controls by hand and compares the Spanish words controlSummary() gives for them with
// a table. The tests come in pairs: the function ending in _data fills the rows, and Qt Test runs
// its partner once per row, which fetches the columns by name. The first pair puts the plain clock
// through both overloads, the next two cover the game's own methods and the start of the
// increment, and the last checks how statusLine() joins its pieces. The macro lets a DelayMode be
// a column.
Q_DECLARE_METATYPE(DelayMode)

class TestControlSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows leave TimeControl::incrementStart at its default, so the default's phrase,
    // "incremento también en la pulsación inicial", closes each row with a Fischer increment in
    // force that is not 0.
    void summary_data()
    {
        QTest::addColumn<int>("minutes1");
        QTest::addColumn<int>("seconds1");
        QTest::addColumn<int>("minutes2");
        QTest::addColumn<int>("seconds2");
        QTest::addColumn<int>("increment");
        QTest::addColumn<bool>("incrementOn");
        QTest::addColumn<DelayMode>("mode");
        // summary() reads indexes 0 to 4, so a row needs five numbers even when its control has
        // one stage.
        QTest::addColumn<QList<int>>("stages"); // count, stage 1 moves, stage 2 minutes, stage 2 moves, stage 3 minutes
        QTest::addColumn<QString>("expected");
        const auto F = DelayMode::Fischer, B = DelayMode::Bronstein, D = DelayMode::SimpleDelay;
        const QList<int> none{1, 0, 0, 0, 0};
        QTest::newRow("start-up: 60 minutes, no increment") << 60 << 0 << 60 << 0 << 0 << false << F << none << u"60+0"_s;
        QTest::newRow("blitz 5+3") << 5 << 0 << 5 << 0 << 3 << true << F << none << u"5+3, incremento también en la pulsación inicial"_s;
        QTest::newRow("increment typed but switched off") << 5 << 0 << 5 << 0 << 3 << false << F << none << u"5+0"_s;
        QTest::newRow("Bronstein") << 3 << 0 << 3 << 0 << 2 << true << B << none << u"3+2 Bronstein"_s;
        QTest::newRow("simple delay") << 25 << 0 << 25 << 0 << 5 << true << D << none << u"25 + retardo 5 s"_s;
        QTest::newRow("delay switched off") << 25 << 0 << 25 << 0 << 5 << false << D << none << u"25+0"_s;
        // With 0 seconds the mode has nothing to add, so its name goes too: 3+0, where 2 seconds
        // give 3+2 Bronstein.
        QTest::newRow("Bronstein of 0 s") << 3 << 0 << 3 << 0 << 0 << true << B << none << u"3+0"_s;
        QTest::newRow("seconds shown when not 0") << 1 << 30 << 1 << 30 << 1 << true << F << none << u"1:30+1, incremento también en la pulsación inicial"_s;
        QTest::newRow("under a minute") << 0 << 5 << 0 << 5 << 0 << false << F << none << u"0:05+0"_s;
        QTest::newRow("negative increment") << 5 << 0 << 5 << 0 << -2 << true << F << none << u"5-2, incremento también en la pulsación inicial"_s;
        // 5 minutes against 4 with no increment is called by name. The next two rows change one
        // thing each, the increment or the times, and fall back to both times written out as
        // minutes:seconds.
        QTest::newRow("armageddon") << 5 << 0 << 4 << 0 << 0 << false << F << none << u"Armagedón 5 contra 4"_s;
        QTest::newRow("armageddon with increment") << 5 << 0 << 4 << 0 << 2 << true << F << none
                                                   << u"5:00 contra 4:00, +2 s, incremento también en la pulsación inicial"_s;
        QTest::newRow("unequal, not the ready-made game") << 5 << 0 << 0 << 2 << 0 << false << F << none
                                                          << u"5:00 contra 0:02"_s;
        // 90/40 + 30 reads as 40 moves in 90 minutes, then 30 minutes more. With several stages
        // the increment follows a comma and carries its unit, since a plus already joins the
        // stages.
        QTest::newRow("classical 90/40 + 30, +30 s") << 90 << 0 << 90 << 0 << 30 << true << F << QList<int>{2, 40, 30, 0, 0}
                                                     << u"90/40 + 30, +30 s, incremento también en la pulsación inicial"_s;
        QTest::newRow("two stages, no increment") << 90 << 0 << 90 << 0 << 30 << false << F << QList<int>{2, 40, 30, 0, 0}
                                                  << u"90/40 + 30"_s;
        // Stage 1 is 120 minutes for 40 moves, stage 2 is 60 for 20, stage 3 is 15. The 120 comes
        // from the starting time; the list goes on from there with 40, 60, 20, 15.
        QTest::newRow("three stages, Bronstein") << 120 << 0 << 120 << 0 << 5 << true << B << QList<int>{3, 40, 60, 20, 15}
                                                 << u"120/40 + 60/20 + 15, Bronstein 5 s"_s;
        QTest::newRow("two stages, delay") << 100 << 0 << 100 << 0 << 10 << true << D << QList<int>{2, 40, 50, 0, 0}
                                           << u"100/40 + 50, retardo 10 s"_s;
        // A count of 1 wins over the numbers behind it: 40, 30, 20 and 15 must leave no trace in
        // 10+5.
        QTest::newRow("stage fields ignored without stages") << 10 << 0 << 10 << 0 << 5 << true << F << QList<int>{1, 40, 30, 20, 15}
                                                             << u"10+5, incremento también en la pulsación inicial"_s;
    }
    void summary()
    {
        QFETCH(int, minutes1);
        QFETCH(int, seconds1);
        QFETCH(int, minutes2);
        QFETCH(int, seconds2);
        QFETCH(int, increment);
        QFETCH(bool, incrementOn);
        QFETCH(DelayMode, mode);
        QFETCH(QList<int>, stages);
        QFETCH(QString, expected);
        TimeControl control;
        control.delayMode = mode;
        control.stageCount = stages[0];
        control.stage1Moves = stages[1];
        control.stage2Minutes = stages[2];
        control.stage2Moves = stages[3];
        control.stage3Minutes = stages[4];
        // The table holds ints, and braces reject an int variable narrowed to a smaller type, so
        // the casts are explicit. The rows stay in range, with at most 120 minutes and 30 seconds.
        const StartingTime t1{std::uint8_t(minutes1), std::int8_t(seconds1)};
        const StartingTime t2{std::uint8_t(minutes2), std::int8_t(seconds2)};
        QCOMPARE(controlSummary(t1, t2, increment, incrementOn, control), expected);

        // the same read from a clock state
        ClockState state;
        // state.method keeps its default, so no method of the game's own takes the place of the
        // plain control, and both overloads must agree word for word.
        state.aplicado1 = t1;
        state.aplicado2 = t2;
        state.incremento = std::int8_t(increment);
        state.conIncremento = incrementOn ? 1 : 0;
        state.control = control;
        QCOMPARE(controlSummary(state), expected);
    }

    // A method of the game's own is named whatever "Usar incremento" says.
    void methods_data()
    {
        QTest::addColumn<int>("minutes1");
        QTest::addColumn<int>("minutes2");
        QTest::addColumn<int>("overtime");
        QTest::addColumn<QList<int>>("stages"); // count, stage 1 moves, stage 2 minutes
        // Two pairs in one list: indexes 0 and 1 are stage 1's mode and seconds, 2 and 3 are stage
        // 2's. methods() reads all four, so one-stage rows fill them too.
        QTest::addColumn<QList<int>>("modes");  // mode and seconds of stage 1, 2
        QTest::addColumn<QString>("expected");
        const QList<int> one{1, 0, 0};
        const QList<int> noModes{0, 0, 0, 0};
        QTest::newRow("byo-yomi") << 30 << 30 << int(Overtime::ByoYomi) << one << noModes
                                  << u"30 min + byo-yomi 5 × 0:30"_s;
        QTest::newRow("byo-yomi, unequal") << 30 << 20 << int(Overtime::ByoYomi) << one << noModes
                                           << u"30 min contra 20 min + byo-yomi 5 × 0:30"_s;
        QTest::newRow("Canadian") << 20 << 20 << int(Overtime::Canadian) << one << noModes
                                  << u"20 min + canadiense 25 en 5:00"_s;
        QTest::newRow("hourglass") << 1 << 1 << int(Overtime::Hourglass) << one << noModes << u"Reloj de arena 1:00"_s;
        QTest::newRow("count-up") << 0 << 0 << int(Overtime::CountUp) << one << noModes << u"Sin límite"_s;
        const int fischer = int(DelayMode::Fischer), bronstein = int(DelayMode::Bronstein);
        // Equal timing in both stages is said once, in the same words as the plain clock's 90/40 +
        // 30 with +30 s.
        QTest::newRow("Fischer in every stage") << 90 << 90 << 0 << QList<int>{2, 40, 30}
                                                << QList<int>{fischer, 30, fischer, 30} << u"90/40 + 30, +30 s, incremento también en la pulsación inicial"_s;
        // Once the stages differ, each gets its own label. The closing phrase stays, because it
        // depends on stage 1, which is Fischer here.
        QTest::newRow("a mode per stage") << 90 << 90 << 0 << QList<int>{2, 40, 30}
                                          << QList<int>{fischer, 30, bronstein, 5}
                                          << u"90/40 + 30, etapa 1: +30 s, etapa 2: Bronstein 5 s, incremento también en la pulsación inicial"_s;
        // Stage 1 has 0 seconds, so it is passed over rather than shown as +0 s, and with no
        // increment there the closing phrase goes too.
        QTest::newRow("Bronstein in stage 2 only") << 90 << 90 << 0 << QList<int>{2, 40, 30}
                                                   << QList<int>{0, 0, bronstein, 5}
                                                   << u"90/40 + 30, etapa 2: Bronstein 5 s"_s;
        // The cap is 10 minutes (the method's).
        const int capped = int(DelayMode::CappedFischer);
        QTest::newRow("Fischer with a cap") << 10 << 10 << 0 << one << QList<int>{capped, 15, 0, 0}
                                            << u"10+15, tope 10 min, incremento también en la pulsación inicial"_s;
        // The cap is named only beside stage 2, which uses it; stage 1 keeps a bare +30 s.
        QTest::newRow("Fischer with a cap in stage 2")
            << 90 << 90 << 0 << QList<int>{2, 40, 30} << QList<int>{fischer, 30, capped, 15}
            << u"90/40 + 30, etapa 1: +30 s, etapa 2: +15 s, tope 10 min, incremento también en la pulsación inicial"_s;
    }
    void methods()
    {
        QFETCH(int, minutes1);
        QFETCH(int, minutes2);
        QFETCH(int, overtime);
        QFETCH(QList<int>, stages);
        QFETCH(QList<int>, modes);
        ClockState state;
        state.aplicado1 = {std::uint8_t(minutes1), 0};
        state.aplicado2 = {std::uint8_t(minutes2), 0};
        state.incremento = 5; // "Usar incremento" checked: it does nothing here
        state.conIncremento = 1;
        state.control.stageCount = stages[0];
        state.control.stage1Moves = stages[1];
        state.control.stage2Minutes = stages[2];
        TimingMethod &m = state.method;
        // Every row gets the same periods, Canadian values and cap, and the text must show only
        // those of the method in force. A byo-yomi row prints 5 × 0:30 from here but no 25 moves
        // and no cap of 10 minutes.
        m.overtime = Overtime(overtime);
        m.periods = 5;
        m.periodSeconds = 30;
        m.canadianMoves = 25;
        m.canadianMinutes = 5;
        m.stageTiming[0] = {DelayMode(modes[0]), modes[1]};
        m.stageTiming[1] = {DelayMode(modes[2]), modes[3]};
        m.capMinutes = 10;
        // QTEST looks up the expected column itself, so it is not fetched above.
        QTEST(controlSummary(state), "expected");
    }

    // Where stage 1 gives a Fischer increment, the summary says when it is
    // first given; elsewhere it has nothing to say.
    void incrementStart_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("increment");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        const int before = int(IncrementStart::BeforeEachMove), after = int(IncrementStart::AfterEachMove),
                  first = int(IncrementStart::AlsoFirstPress);
        const int fischer = int(DelayMode::Fischer), bronstein = int(DelayMode::Bronstein);
        QTest::newRow("before each move") << before << 2 << fischer << u"3+2, incremento antes de cada jugada"_s;
        QTest::newRow("after each move") << after << 2 << fischer << u"3+2, incremento después de cada jugada"_s;
        QTest::newRow("also at the first press") << first << 2 << fischer
                                                 << u"3+2, incremento también en la pulsación inicial"_s;
        QTest::newRow("no increment: nothing to say") << before << 0 << fischer << u"3+0"_s;
        QTest::newRow("Bronstein: nothing to say") << before << 2 << bronstein << u"3+2 Bronstein"_s;
    }
    void incrementStart()
    {
        QFETCH(int, choice);
        QFETCH(int, increment);
        QFETCH(int, mode);
        TimeControl control;
        control.delayMode = DelayMode(mode);
        control.incrementStart = IncrementStart(choice);
        // The switch follows the number: 2 turns the increment on, 0 turns it off. The stage count
        // keeps its default, which gives the short 3+2 form.
        QTEST(controlSummary({3, 0}, {3, 0}, increment, increment > 0, control), "expected");
    }

    void statusLine_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<QString>("expected");
        // The moves text brings a separator of its own, so the line reads as three parts; a pause
        // only puts one more in front.
        QTest::newRow("playing") << false << u"5+3 · Jugadas: 4 · 3"_s;
        QTest::newRow("paused") << true << u"En pausa · 5+3 · Jugadas: 4 · 3"_s;
    }
    void statusLine()
    {
        QFETCH(bool, paused);
        QFETCH(QString, expected);
        // The leading :: is needed: inside the class the plain name means this test slot, which
        // takes no arguments.
        QCOMPARE(::statusLine(u"5+3"_s, u"Jugadas: 4 · 3"_s, paused), expected);
    }
};

QTEST_MAIN(TestControlSummary)
#include "tst_controlsummary.moc"
