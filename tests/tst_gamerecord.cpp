// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record: its rows as the game goes and its CSV and clipboard texts.
#include "clocktestkit.h"
#include "gamerecord.h"
#include "undo.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<int> fields(const MoveRecord &r)
{
    return {r.number, r.player, r.used, r.left, r.credit};
}

} // namespace

class TestGameRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondsTexts_data()
    {
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << u"0.00"_s;
        QTest::newRow("five hundredths") << 5 << u"0.05"_s;
        QTest::newRow("12.34") << 1234 << u"12.34"_s;
        QTest::newRow("whole") << 30000 << u"300.00"_s;
        QTest::newRow("largest clock") << (255 * 60 + 59) * 100 + 99 << u"15359.99"_s;
        QTest::newRow("negative") << -300 << u"-3.00"_s;
        QTest::newRow("negative below one") << -7 << u"-0.07"_s;
    }
    void secondsTexts()
    {
        QFETCH(int, hundredths);
        QTEST(secondsText(hundredths), "text");
    }

    // P1 starts (no row); P2 150 ticks, P1 500, P2 320, P1 0; 5:00 each.
    void rowsOfAShortGame_data()
    {
        QTest::addColumn<DelayMode>("mode");
        QTest::addColumn<QList<int>>("credits"); // hundredths, per move
        QTest::newRow("Fischer 3 s") << DelayMode::Fischer << QList<int>{300, 300, 300, 300};
        QTest::newRow("Bronstein 3 s") << DelayMode::Bronstein << QList<int>{150, 300, 300, 0};
        QTest::newRow("simple delay 3 s") << DelayMode::SimpleDelay << QList<int>{150, 300, 300, 0};
    }
    void rowsOfAShortGame()
    {
        QFETCH(DelayMode, mode);
        QFETCH(QList<int>, credits);
        ClockState s = kit::game(300, 300, 3, mode);
        const QList<int> durations{150, 500, 320, 0};
        int model[3] = {0, 30000, 30000};
        if (mode == DelayMode::Fischer)
            model[1] += 300;
        kit::press(s, 1);
        QVERIFY(s.record.empty());
        int p = 2, number[3] = {0, 0, 0};
        for (int i = 0; i < durations.size(); ++i) {
            kit::run(s, p, durations[i]);
            kit::press(s, p);
            // the clock lost the move's ticks, less what the delay covered, plus the credit
            model[p] -= mode == DelayMode::SimpleDelay ? std::max(0, durations[i] - 300) : durations[i];
            if (mode != DelayMode::SimpleDelay)
                model[p] += credits[i];
            QCOMPARE(s.record.size(), std::size_t(i + 1));
            QCOMPARE(fields(s.record.back()), (QList<int>{++number[p], p, durations[i], model[p], credits[i]}));
            p = 3 - p;
        }
        undoLastPress(s);
        QCOMPARE(s.record.size(), std::size_t(3));
        startNewGame(s);
        QVERIFY(s.record.empty());
    }

    void stageMinutesInTheTimeLeftNotInTheCredit()
    {
        TimeControl control;
        control.stageCount = 2;
        control.stage1Moves = 1;
        control.stage2Minutes = 2;
        ClockState s = kit::game(60, 60, 1, DelayMode::Fischer, control);
        kit::press(s, 2);
        kit::run(s, 1, 250);
        kit::press(s, 1);
        QCOMPARE(fields(s.record.back()), (QList<int>{1, 1, 250, 6000 - 250 + 100 + 12000, 100}));
    }

    void csvAndClipboardTexts()
    {
        const std::vector<MoveRecord> rows{{1, 2, 150, 29850, 150}, {1, 1, 500, 29800, 300}, {2, 2, 1234, 28916, 0}};
        QCOMPARE(recordCsv(rows),
                 u"Jugada,Jugador,Tiempo de la jugada (s),Tiempo restante (s),Incremento o retardo (s)\r\n"
                 u"1,2,1.50,298.50,1.50\r\n"
                 u"1,1,5.00,298.00,3.00\r\n"
                 u"2,2,12.34,289.16,0.00\r\n"_s);
        QCOMPARE(recordPlainText(rows),
                 u"Jugada\tJugador\tTiempo de la jugada (s)\tTiempo restante (s)\tIncremento o retardo (s)\n"
                 u"1\t2\t1.50\t298.50\t1.50\n"
                 u"1\t1\t5.00\t298.00\t3.00\n"
                 u"2\t2\t12.34\t289.16\t0.00\n"_s);
        QCOMPARE(recordCsv({}), u"Jugada,Jugador,Tiempo de la jugada (s),Tiempo restante (s),Incremento o retardo (s)\r\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestGameRecord)
#include "tst_gamerecord.moc"
