// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record: its rows as the game goes and its CSV and clipboard texts.
#include "adjust.h"
#include "clocktestkit.h"
#include "game.h"
#include "gamerecord.h"
#include "timingmethod.h"
#include "undo.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TimingMethod)

namespace {

QList<int> fields(const RecordRow &r)
{
    return {r.number, r.player, r.used, r.left, r.credit};
}

// The sums of one player's columns over the record.
struct ColumnSums
{
    int used = 0, credit = 0, added = 0, correction = 0;
};

ColumnSums columnSums(const std::vector<RecordRow> &record, int n)
{
    ColumnSums sums;
    for (const RecordRow &row : record) {
        if (row.player != n || row.event == RecordEvent::End)
            continue;
        sums.used += row.used;
        sums.credit += row.credit;
        sums.added += row.added;
        sums.correction += row.correction;
    }
    return sums;
}

// The game played by a script ("p1" player 1 presses, "t2:300" 300 ticks
// of clock 2, "u" the arbiter's undo in a pause, "a2:M:S" "Ajustar
// tiempos…" giving player 2 M:S, the other clock and the moves as they
// are), with the test's own count of each player's time used: a tick is
// its clock's, and an undo hands the ticks since the press taken back from
// the clock that ran them to the player whose move goes on. The starting
// press (no move: the record starts after it) is the script's first step.
struct Played
{
    std::array<int, 2> started{}; // each clock after the starting press
    std::array<int, 2> used{};
};

Played play(Game &game, const QString &script)
{
    Played played;
    std::array<int, 2> &used = played.used;
    int sincePress = 0;
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        if (step.startsWith(u'p')) {
            const bool starting = !gameStarted(game.state());
            game.pressButton(step.mid(1).toInt());
            if (starting)
                played.started = {kit::left(game.state(), 1), kit::left(game.state(), 2)};
            sincePress = 0;
        } else if (step.startsWith(u't')) {
            const int n = step.mid(1, 1).toInt();
            const int ticks = step.mid(3).toInt();
            for (int t = 0; t < ticks; ++t)
                game.tick(n);
            used[std::size_t(n - 1)] += ticks;
            sincePress += ticks;
        } else if (step == u"u") {
            const int ran = game.runningSide();
            game.pause();
            game.undo();
            game.resume();
            used[std::size_t(ran - 1)] -= sincePress;
            used[std::size_t(2 - ran)] += sincePress;
            sincePress = 0;
        } else if (step.startsWith(u'a')) {
            const int n = step.mid(1, 1).toInt();
            const QStringList v = step.mid(3).split(u':');
            Adjustment a;
            const auto shown = [&game](int side) {
                const int left = kit::left(game.state(), side);
                return StartingTime{std::uint8_t(left / 6000), std::int8_t(left / 100 % 60)};
            };
            a.time1 = n == 1 ? StartingTime{std::uint8_t(v[0].toInt()), std::int8_t(v[1].toInt())} : shown(1);
            a.time2 = n == 2 ? StartingTime{std::uint8_t(v[0].toInt()), std::int8_t(v[1].toInt())} : shown(2);
            a.moves1 = movesDone(game.state(), 1);
            a.moves2 = movesDone(game.state(), 2);
            game.stopClocks();
            game.adjust(a);
            game.resume();
        }
    }
    return played;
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

    // Each amount is told once: a player's column of used time sums to the
    // time their clock counted (the test's own count), and their starting
    // time less it, plus their credits, what the method gave and the
    // corrections, is the time they have left. Every script ends on a press,
    // so no move is half told.
    void columnsSumToTheGame_data()
    {
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("increment");
        QTest::addColumn<int>("stage2Minutes"); // after each player's first move; 0: one stage
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("added"); // the added column's sum, per player
        QTest::addColumn<QList<int>>("corrections"); // the correction column's sum, per player

        const TimingMethod none = kit::only(Overtime::None);
        QTest::newRow("an undo, Fischer 3 s")
            << none << 300 << 3 << 0 << u"p2 t1:500 p1 t2:200 u t1:300 p1 t2:100 p2"_s
            << QList<int>{0, 0} << QList<int>{0, 0};
        QTest::newRow("an undo of the move that reached stage 2")
            << none << 60 << 0 << 2 << u"p2 t1:250 p1 t2:40 u t1:50 p1 t2:100 p2"_s
            << QList<int>{12000, 12000} << QList<int>{0, 0};
        QTest::newRow("an adjustment during a move")
            << none << 300 << 0 << 0 << u"p2 t1:500 p1 t2:300 a2:3:20 t2:100 p2 t1:50 p1"_s
            << QList<int>{0, 0} << QList<int>{0, 20000 - 29700};
        QTest::newRow("an adjustment, stage minutes in their own column")
            << none << 60 << 0 << 2 << u"p2 t1:250 a1:2:00 t1:50 p1 t2:100 p2"_s
            << QList<int>{12000, 12000} << QList<int>{12000 - 5750, 0};
        // 1 s of main time, then periods of 10 s: the overtime's first
        // period and the one used up each once, in their own rows; the
        // move's row gives what the period got back at the press.
        QTest::newRow("byo-yomi, a period used up during a move")
            << kit::byoYomi(3, 10) << 1 << 0 << 0 << u"p2 t1:100 t1:1000 t1:300 p1 t2:50 p2"_s
            << QList<int>{1000 + 1000 + 300, 0} << QList<int>{0, 0};
        QTest::newRow("byo-yomi, two moves in periods")
            << kit::byoYomi(3, 10) << 1 << 0 << 0 << u"p2 t1:100 t1:400 p1 t2:50 p2 t1:1200 p1 t2:20 p2"_s
            << QList<int>{1000 + 400 + 1000 + 200, 0} << QList<int>{0, 0};
        QTest::newRow("byo-yomi, an undo of a move that used a period up")
            << kit::byoYomi(3, 10) << 1 << 0 << 0 << u"p2 t1:100 t1:1200 p1 t2:30 u t1:100 p1 t2:10 p2"_s
            << QList<int>{1000 + 1000 + 330, 0} << QList<int>{0, 0};
        // Canadian, 2 moves in 1 min: the period anew once, in its own row.
        QTest::newRow("canadian, a period anew")
            << kit::canadian(2, 1) << 1 << 0 << 0 << u"p2 t1:100 t1:500 p1 t2:10 p2 t1:500 p1 t2:10 p2"_s
            << QList<int>{6000 + 1000, 0} << QList<int>{0, 0};
    }
    void columnsSumToTheGame()
    {
        QFETCH(TimingMethod, method);
        QFETCH(int, seconds);
        QFETCH(int, increment);
        QFETCH(int, stage2Minutes);
        QFETCH(QString, script);
        QFETCH(QList<int>, added);
        QFETCH(QList<int>, corrections);
        Game game;
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = {std::uint8_t(seconds / 60), std::int8_t(seconds % 60)};
        setup.setup.increment = increment;
        setup.setup.incrementOn = increment > 0;
        setup.setup.method = method;
        setup.setup.control = method.stages;
        if (stage2Minutes > 0) {
            setup.setup.control.stageCount = 2;
            setup.setup.control.stage1Moves = 1;
            setup.setup.control.stage2Minutes = stage2Minutes;
        }
        setup.setup.method.stages = setup.setup.control;
        setup.setup.warning = {0, 0};
        game.applyConfiguration(setup);
        const Played played = play(game, script);
        for (const int n : {1, 2}) {
            const std::size_t i = std::size_t(n - 1);
            const ColumnSums sums = columnSums(game.record(), n);
            QCOMPARE(sums.used, played.used[i]);
            QCOMPARE(sums.added, added[n - 1]);
            QCOMPARE(sums.correction, corrections[n - 1]);
            QCOMPARE(played.started[i] - sums.used + sums.credit + sums.added + sums.correction,
                     kit::left(game.state(), n));
        }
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
               u"Tiempo restante,Tiempo de la jugada (s),Tiempo restante (s),Corrección\r\n"
               u"1,Luis Pérez,Jugada,\"5:00,00\",\"0:01,50\",\"0:03,00\",,\"5:01,50\",1.50,301.50,\r\n"
               u"1,Luis Pérez,Jugada deshecha,\"5:01,50\",\"-0:01,50\",\"-0:03,00\",,\"5:00,00\",-1.50,300.00,\r\n"
               u"1,Luis Pérez,Ajuste de tiempo,\"5:00,00\",,,,\"4:50,00\",,290.00,\"-0:10,00\"\r\n"
               u"1,Luis Pérez,Bandera,\"4:50,00\",\"4:50,00\",\"0:00,00\",,\"0:00,00\",290.00,0.00,\r\n"
               u",Ana,Fin de la partida,\"4:58,00\",,,,\"4:58,00\",,298.00,\r\n"_s
            << u"Inicio\t2026-12-17 19:30\n"
               u"Control de tiempo\t5+3\n"
               u"Jugador 1\tAna\n"
               u"Jugador 2\tLuis Pérez\n"
               u"Resultado\tGana Ana (bandera de Luis Pérez)\n"
               u"\n"
               u"Jugada\tJugador\tSuceso\tTiempo anterior\tTiempo de la jugada\tIncremento o retardo\tOtros cambios\t"
               u"Tiempo restante\tTiempo de la jugada (s)\tTiempo restante (s)\tCorrección\n"
               u"1\tLuis Pérez\tJugada\t5:00,00\t0:01,50\t0:03,00\t\t5:01,50\t1.50\t301.50\t\n"
               u"1\tLuis Pérez\tJugada deshecha\t5:01,50\t-0:01,50\t-0:03,00\t\t5:00,00\t-1.50\t300.00\t\n"
               u"1\tLuis Pérez\tAjuste de tiempo\t5:00,00\t\t\t\t4:50,00\t\t290.00\t-0:10,00\n"
               u"1\tLuis Pérez\tBandera\t4:50,00\t4:50,00\t0:00,00\t\t0:00,00\t290.00\t0.00\t\n"
               u"\tAna\tFin de la partida\t4:58,00\t\t\t\t4:58,00\t\t298.00\t\n"_s;
        QTest::newRow("es_ES, a separator and a quote in the names") << es << u"Ana; Bea"_s << u"Luis \"el Rápido\""_s
            << u"\uFEFFInicio;2026-12-17 19:30\r\n"
               u"Control de tiempo;5+3\r\n"
               u"Jugador 1;\"Ana; Bea\"\r\n"
               u"Jugador 2;\"Luis \"\"el Rápido\"\"\"\r\n"
               u"Resultado;\"Gana Ana; Bea (bandera de Luis \"\"el Rápido\"\")\"\r\n"
               u"\r\n"
               u"Jugada;Jugador;Suceso;Tiempo anterior;Tiempo de la jugada;Incremento o retardo;Otros cambios;"
               u"Tiempo restante;Tiempo de la jugada (s);Tiempo restante (s);Corrección\r\n"
               u"1;\"Luis \"\"el Rápido\"\"\";Jugada;5:00,00;0:01,50;0:03,00;;5:01,50;1,50;301,50;\r\n"
               u"1;\"Luis \"\"el Rápido\"\"\";Jugada deshecha;5:01,50;-0:01,50;-0:03,00;;5:00,00;-1,50;300,00;\r\n"
               u"1;\"Luis \"\"el Rápido\"\"\";Ajuste de tiempo;5:00,00;;;;4:50,00;;290,00;-0:10,00\r\n"
               u"1;\"Luis \"\"el Rápido\"\"\";Bandera;4:50,00;4:50,00;0:00,00;;0:00,00;290,00;0,00;\r\n"
               u";\"Ana; Bea\";Fin de la partida;4:58,00;;;;4:58,00;;298,00;\r\n"_s
            << u"Inicio\t2026-12-17 19:30\n"
               u"Control de tiempo\t5+3\n"
               u"Jugador 1\tAna; Bea\n"
               u"Jugador 2\t\"Luis \"\"el Rápido\"\"\"\n"
               u"Resultado\t\"Gana Ana; Bea (bandera de Luis \"\"el Rápido\"\")\"\n"
               u"\n"
               u"Jugada\tJugador\tSuceso\tTiempo anterior\tTiempo de la jugada\tIncremento o retardo\tOtros cambios\t"
               u"Tiempo restante\tTiempo de la jugada (s)\tTiempo restante (s)\tCorrección\n"
               u"1\t\"Luis \"\"el Rápido\"\"\"\tJugada\t5:00,00\t0:01,50\t0:03,00\t\t5:01,50\t1,50\t301,50\t\n"
               u"1\t\"Luis \"\"el Rápido\"\"\"\tJugada deshecha\t5:01,50\t-0:01,50\t-0:03,00\t\t5:00,00\t-1,50\t300,00\t\n"
               u"1\t\"Luis \"\"el Rápido\"\"\"\tAjuste de tiempo\t5:00,00\t\t\t\t4:50,00\t\t290,00\t-0:10,00\n"
               u"1\t\"Luis \"\"el Rápido\"\"\"\tBandera\t4:50,00\t4:50,00\t0:00,00\t\t0:00,00\t290,00\t0,00\t\n"
               u"\tAna; Bea\tFin de la partida\t4:58,00\t\t\t\t4:58,00\t\t298,00\t\n"_s;
    }
    void csvAndClipboardTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        // number, player, used, left, credit, before, added, event, correction
        const std::vector<RecordRow> rows{{1, 2, 150, 30150, 300, 30000, 0, RecordEvent::Move},
                                          {1, 2, -150, 30000, -300, 30150, 0, RecordEvent::Undo},
                                          {1, 2, 0, 29000, 0, 30000, 0, RecordEvent::Adjustment, -1000},
                                          {1, 2, 29000, 0, 0, 29000, 0, RecordEvent::FlagFall},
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
                 u"Tiempo restante;Tiempo de la jugada (s);Tiempo restante (s);Corrección\r\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestGameRecord)
#include "tst_gamerecord.moc"
