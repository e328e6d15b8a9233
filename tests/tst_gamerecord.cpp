// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record: its rows as the game goes and its CSV and clipboard texts.
#include "clocktestkit.h"
#include "gamerecord.h"
#include "undo.h"

#include <QLocale>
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

    void clockTimeTexts_data()
    {
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << u"0:00,00"_s;
        QTest::newRow("five seconds and seven hundredths") << 507 << u"0:05,07"_s;
        QTest::newRow("3:55") << (3 * 60 + 55) * 100 << u"3:55,00"_s;
        QTest::newRow("a whole minute") << 6000 << u"1:00,00"_s;
        QTest::newRow("two hours") << 120 * 60 * 100 << u"120:00,00"_s;
        QTest::newRow("largest clock") << (255 * 60 + 59) * 100 + 99 << u"255:59,99"_s;
        QTest::newRow("negative") << -7 << u"-0:00,07"_s;
    }
    void clockTimeTexts()
    {
        QFETCH(int, hundredths);
        QTEST(clockTimeText(hundredths), "text");
    }

    // The same rows written for a locale with a decimal point and one with
    // a decimal comma; names that need quoting. Each expected text is
    // written out here in full.
    void csvAndClipboardTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("clipboard");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale es(QLocale::Spanish, QLocale::Spain);
        QTest::newRow("en_US, plain names") << us << u"Ana"_s << u"Luis Pérez"_s
            << u"Jugada,Jugador,Tiempo de la jugada (s),Tiempo restante (s),Incremento o retardo (s)\r\n"
               u"1,Luis Pérez,1.50,298.50,1.50\r\n"
               u"1,Ana,5.00,298.00,3.00\r\n"
               u"2,Luis Pérez,1234.56,289.16,0.00\r\n"_s
            << u"Jugada\tJugador\tTiempo de la jugada (s)\tTiempo restante (s)\tIncremento o retardo (s)\n"
               u"1\tLuis Pérez\t1.50\t298.50\t1.50\n"
               u"1\tAna\t5.00\t298.00\t3.00\n"
               u"2\tLuis Pérez\t1234.56\t289.16\t0.00\n"_s;
        QTest::newRow("es_ES, plain names") << es << u"Ana"_s << u"Luis Pérez"_s
            << u"Jugada;Jugador;Tiempo de la jugada (s);Tiempo restante (s);Incremento o retardo (s)\r\n"
               u"1;Luis Pérez;1,50;298,50;1,50\r\n"
               u"1;Ana;5,00;298,00;3,00\r\n"
               u"2;Luis Pérez;1234,56;289,16;0,00\r\n"_s
            << u"Jugada\tJugador\tTiempo de la jugada (s)\tTiempo restante (s)\tIncremento o retardo (s)\n"
               u"1\tLuis Pérez\t1,50\t298,50\t1,50\n"
               u"1\tAna\t5,00\t298,00\t3,00\n"
               u"2\tLuis Pérez\t1234,56\t289,16\t0,00\n"_s;
        QTest::newRow("en_US, comma and quotes") << us << u"Pérez, Ana"_s << u"Luis \"el Rápido\""_s
            << u"Jugada,Jugador,Tiempo de la jugada (s),Tiempo restante (s),Incremento o retardo (s)\r\n"
               u"1,\"Luis \"\"el Rápido\"\"\",1.50,298.50,1.50\r\n"
               u"1,\"Pérez, Ana\",5.00,298.00,3.00\r\n"
               u"2,\"Luis \"\"el Rápido\"\"\",1234.56,289.16,0.00\r\n"_s
            << u"Jugada\tJugador\tTiempo de la jugada (s)\tTiempo restante (s)\tIncremento o retardo (s)\n"
               u"1\t\"Luis \"\"el Rápido\"\"\"\t1.50\t298.50\t1.50\n"
               u"1\tPérez, Ana\t5.00\t298.00\t3.00\n"
               u"2\t\"Luis \"\"el Rápido\"\"\"\t1234.56\t289.16\t0.00\n"_s;
        QTest::newRow("es_ES, separator, comma and line break") << es << u"Ana; Bea"_s << u"Luis,\nPérez"_s
            << u"Jugada;Jugador;Tiempo de la jugada (s);Tiempo restante (s);Incremento o retardo (s)\r\n"
               u"1;\"Luis,\nPérez\";1,50;298,50;1,50\r\n"
               u"1;\"Ana; Bea\";5,00;298,00;3,00\r\n"
               u"2;\"Luis,\nPérez\";1234,56;289,16;0,00\r\n"_s
            << u"Jugada\tJugador\tTiempo de la jugada (s)\tTiempo restante (s)\tIncremento o retardo (s)\n"
               u"1\t\"Luis,\nPérez\"\t1,50\t298,50\t1,50\n"
               u"1\tAna; Bea\t5,00\t298,00\t3,00\n"
               u"2\t\"Luis,\nPérez\"\t1234,56\t289,16\t0,00\n"_s;
        QTest::newRow("en_US, semicolon and tab") << us << u"Ana;Bea"_s << u"Luis\tPérez"_s
            << u"Jugada,Jugador,Tiempo de la jugada (s),Tiempo restante (s),Incremento o retardo (s)\r\n"
               u"1,Luis\tPérez,1.50,298.50,1.50\r\n"
               u"1,\"Ana;Bea\",5.00,298.00,3.00\r\n"
               u"2,Luis\tPérez,1234.56,289.16,0.00\r\n"_s
            << u"Jugada\tJugador\tTiempo de la jugada (s)\tTiempo restante (s)\tIncremento o retardo (s)\n"
               u"1\t\"Luis\tPérez\"\t1.50\t298.50\t1.50\n"
               u"1\tAna;Bea\t5.00\t298.00\t3.00\n"
               u"2\t\"Luis\tPérez\"\t1234.56\t289.16\t0.00\n"_s;
    }
    void csvAndClipboardTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        const std::vector<MoveRecord> rows{{1, 2, 150, 29850, 150}, {1, 1, 500, 29800, 300}, {2, 2, 123456, 28916, 0}};
        QTEST(recordCsv(rows, {name1, name2}, locale), "csv");
        QTEST(recordPlainText(rows, {name1, name2}, locale), "clipboard");
    }

    void emptyRecordIsTheHeader_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("csv");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                               << u"Jugada,Jugador,Tiempo de la jugada (s),Tiempo restante (s),Incremento o retardo (s)\r\n"_s;
        QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain)
                               << u"Jugada;Jugador;Tiempo de la jugada (s);Tiempo restante (s);Incremento o retardo (s)\r\n"_s;
    }
    void emptyRecordIsTheHeader()
    {
        QFETCH(QLocale, locale);
        QTEST(recordCsv({}, {u"Ana"_s, u"Luis"_s}, locale), "csv");
    }
};

QTEST_GUILESS_MAIN(TestGameRecord)
#include "tst_gamerecord.moc"
