// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record: its rows as the game goes and its CSV and clipboard texts.
#include "clocktestkit.h"
#include "gamerecord.h"
#include "undo.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QList<int> fields(const RecordRow &r)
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
        // The undo keeps the move's row and adds its own.
        undoLastPress(s);
        QCOMPARE(s.record.size(), std::size_t(5));
        QCOMPARE(s.record.back().event, RecordEvent::Undo);
        QCOMPARE(s.record.back().number, 2);
        QCOMPARE(s.record.back().player, 1);
        startNewGame(s);
        QVERIFY(s.record.empty());
    }

    // A flag fall ends the record with two rows: the unfinished move of the
    // player whose flag fell, then the end of the game, which names the
    // winner (the other player) with the time they have left.
    void flagFallEndsWithTheWinner_data()
    {
        QTest::addColumn<int>("fallen");
        QTest::newRow("player 1's flag") << 1;
        QTest::newRow("player 2's flag") << 2;
    }
    void flagFallEndsWithTheWinner()
    {
        QFETCH(int, fallen);
        const int winner = 3 - fallen;
        ClockState s = kit::game(5, 7, 0, DelayMode::Fischer);
        kit::press(s, winner); // the fallen player's clock runs
        const int flagTick = fallen == 1 ? 500 : 700;
        QCOMPARE(kit::run(s, fallen, flagTick + 10), long(flagTick));
        recordFlagFall(s, fallen); // as the game records a flag fall
        QCOMPARE(s.record.size(), std::size_t(2));
        const RecordRow &flag = s.record[0];
        QCOMPARE(flag.event, RecordEvent::FlagFall);
        QCOMPARE(flag.player, fallen);
        QCOMPARE(flag.used, flagTick);
        QCOMPARE(flag.left, 0);
        const RecordRow &end = s.record.back();
        QCOMPARE(end.event, RecordEvent::End);
        QCOMPARE(end.player, winner);
        QCOMPARE(end.left, winner == 1 ? 500 : 700);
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

    // A short game's sheet, written for a locale with a decimal point and
    // one with a decimal comma, names that need quoting. Each expected text
    // is written out here in full.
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
            << u"\uFEFFInicio,2026-12-17 19:30\r\n"
               u"Control de tiempo,5+3\r\n"
               u"Jugador 1,Ana\r\n"
               u"Jugador 2,Luis Pérez\r\n"
               u"Resultado,Gana Ana (bandera de Luis Pérez)\r\n"
               u"\r\n"
               u"Jugada,Jugador,Suceso,Tiempo anterior,Tiempo de la jugada,Incremento o retardo,Otros cambios,"
               u"Tiempo restante,Tiempo de la jugada (s),Tiempo restante (s)\r\n"
               u"1,Luis Pérez,Jugada,\"5:00,00\",\"0:01,50\",\"0:03,00\",,\"5:01,50\",1.50,301.50\r\n"
               u"1,Luis Pérez,Jugada deshecha,\"5:01,50\",,,\"-0:01,50\",\"5:00,00\",,300.00\r\n"
               u"2,Luis Pérez,Bandera,\"5:00,00\",\"5:00,00\",\"0:00,00\",,\"0:00,00\",300.00,0.00\r\n"
               u",Ana,Fin de la partida,\"4:58,00\",,,,\"4:58,00\",,298.00\r\n"_s
            << u"Inicio\t2026-12-17 19:30\n"
               u"Control de tiempo\t5+3\n"
               u"Jugador 1\tAna\n"
               u"Jugador 2\tLuis Pérez\n"
               u"Resultado\tGana Ana (bandera de Luis Pérez)\n"
               u"\n"
               u"Jugada\tJugador\tSuceso\tTiempo anterior\tTiempo de la jugada\tIncremento o retardo\tOtros cambios\t"
               u"Tiempo restante\tTiempo de la jugada (s)\tTiempo restante (s)\n"
               u"1\tLuis Pérez\tJugada\t5:00,00\t0:01,50\t0:03,00\t\t5:01,50\t1.50\t301.50\n"
               u"1\tLuis Pérez\tJugada deshecha\t5:01,50\t\t\t-0:01,50\t5:00,00\t\t300.00\n"
               u"2\tLuis Pérez\tBandera\t5:00,00\t5:00,00\t0:00,00\t\t0:00,00\t300.00\t0.00\n"
               u"\tAna\tFin de la partida\t4:58,00\t\t\t\t4:58,00\t\t298.00\n"_s;
        QTest::newRow("es_ES, a separator and a quote in the names") << es << u"Ana; Bea"_s << u"Luis \"el Rápido\""_s
            << u"\uFEFFInicio;2026-12-17 19:30\r\n"
               u"Control de tiempo;5+3\r\n"
               u"Jugador 1;\"Ana; Bea\"\r\n"
               u"Jugador 2;\"Luis \"\"el Rápido\"\"\"\r\n"
               u"Resultado;\"Gana Ana; Bea (bandera de Luis \"\"el Rápido\"\")\"\r\n"
               u"\r\n"
               u"Jugada;Jugador;Suceso;Tiempo anterior;Tiempo de la jugada;Incremento o retardo;Otros cambios;"
               u"Tiempo restante;Tiempo de la jugada (s);Tiempo restante (s)\r\n"
               u"1;\"Luis \"\"el Rápido\"\"\";Jugada;5:00,00;0:01,50;0:03,00;;5:01,50;1,50;301,50\r\n"
               u"1;\"Luis \"\"el Rápido\"\"\";Jugada deshecha;5:01,50;;;-0:01,50;5:00,00;;300,00\r\n"
               u"2;\"Luis \"\"el Rápido\"\"\";Bandera;5:00,00;5:00,00;0:00,00;;0:00,00;300,00;0,00\r\n"
               u";\"Ana; Bea\";Fin de la partida;4:58,00;;;;4:58,00;;298,00\r\n"_s
            << u"Inicio\t2026-12-17 19:30\n"
               u"Control de tiempo\t5+3\n"
               u"Jugador 1\tAna; Bea\n"
               u"Jugador 2\t\"Luis \"\"el Rápido\"\"\"\n"
               u"Resultado\t\"Gana Ana; Bea (bandera de Luis \"\"el Rápido\"\")\"\n"
               u"\n"
               u"Jugada\tJugador\tSuceso\tTiempo anterior\tTiempo de la jugada\tIncremento o retardo\tOtros cambios\t"
               u"Tiempo restante\tTiempo de la jugada (s)\tTiempo restante (s)\n"
               u"1\t\"Luis \"\"el Rápido\"\"\"\tJugada\t5:00,00\t0:01,50\t0:03,00\t\t5:01,50\t1,50\t301,50\n"
               u"1\t\"Luis \"\"el Rápido\"\"\"\tJugada deshecha\t5:01,50\t\t\t-0:01,50\t5:00,00\t\t300,00\n"
               u"2\t\"Luis \"\"el Rápido\"\"\"\tBandera\t5:00,00\t5:00,00\t0:00,00\t\t0:00,00\t300,00\t0,00\n"
               u"\tAna; Bea\tFin de la partida\t4:58,00\t\t\t\t4:58,00\t\t298,00\n"_s;
    }
    void csvAndClipboardTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        // number, player, used, left, credit, before, added, event
        const std::vector<RecordRow> rows{{1, 2, 150, 30150, 300, 30000, 0, RecordEvent::Move},
                                          {1, 2, 0, 30000, 0, 30150, -150, RecordEvent::Undo},
                                          {2, 2, 30000, 0, 0, 30000, 0, RecordEvent::FlagFall},
                                          {0, 1, 0, 29800, 0, 29800, 0, RecordEvent::End}};
        RecordSheet sheet;
        sheet.names = {name1, name2};
        sheet.started = QDateTime(QDate(2026, 12, 17), QTime(19, 30));
        sheet.control = u"5+3"_s;
        QTEST(recordCsv(rows, sheet, locale), "csv");
        QTEST(recordPlainText(rows, sheet, locale), "clipboard");
    }

    // The columns say what they hold under each method.
    void columnTitles_data()
    {
        QTest::addColumn<int>("overtime");
        QTest::addColumn<int>("stages");
        QTest::addColumn<QString>("titles"); // before, added, left
        QTest::newRow("sudden death") << int(Overtime::None) << 1 << u"Tiempo anterior|Otros cambios|Tiempo restante"_s;
        QTest::newRow("stages") << int(Overtime::None) << 2 << u"Tiempo anterior|Minutos de etapa|Tiempo restante"_s;
        QTest::newRow("byo-yomi") << int(Overtime::ByoYomi) << 1 << u"Tiempo anterior|Periodo|Tiempo restante"_s;
        QTest::newRow("canadian") << int(Overtime::Canadian) << 1 << u"Tiempo anterior|Periodo|Tiempo restante"_s;
        QTest::newRow("hourglass") << int(Overtime::Hourglass) << 1
                                   << u"Tiempo anterior|Ganado del rival|Tiempo restante"_s;
        QTest::newRow("count-up") << int(Overtime::CountUp) << 1 << u"Tiempo usado antes|Otros cambios|Tiempo usado"_s;
    }
    void columnTitles()
    {
        QFETCH(int, overtime);
        QFETCH(int, stages);
        ClockState s;
        s.method.overtime = Overtime(overtime);
        s.control.stageCount = stages;
        const RecordLayout layout = recordLayout(s);
        QTEST(QStringList({recordColumnTitle(RecordColumn::Before, layout), recordColumnTitle(RecordColumn::Added, layout),
                           recordColumnTitle(RecordColumn::Left, layout)})
                  .join(u'|'),
              "titles");
    }

    void emptyRecordIsTheHeader()
    {
        RecordSheet sheet;
        sheet.names = {u"Ana"_s, u"Luis"_s};
        sheet.control = u"60+0"_s;
        QCOMPARE(recordCsv({}, sheet, QLocale(QLocale::Spanish, QLocale::Spain)),
                 u"\uFEFFInicio;\r\nControl de tiempo;60+0\r\nJugador 1;Ana\r\nJugador 2;Luis\r\nResultado;En juego\r\n\r\n"
                 u"Jugada;Jugador;Suceso;Tiempo anterior;Tiempo de la jugada;Incremento o retardo;Otros cambios;"
                 u"Tiempo restante;Tiempo de la jugada (s);Tiempo restante (s)\r\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestGameRecord)
#include "tst_gamerecord.moc"
