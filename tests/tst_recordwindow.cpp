// SPDX-License-Identifier: GPL-3.0-or-later
// "Registro de la partida…": the window lists every move and every event of
// the game under a header (start, control, players, result), with the
// players' names and the times as the clock shows them, charts the time of
// each move, and follows the game (presses, undo, a new game); "Exportar…"
// writes the CSV in the user's locale to the file picked, and a file that
// cannot be written is reported by name and reason with nothing written;
// "Copiar" puts the sheet on the clipboard.
#include "windowtestfixture.h"

#include "adjust.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QApplication>

#include "savedpresets.h"
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>

#include "movechart.h"

using namespace Qt::StringLiterals;

namespace {

const QString kHeader = u"Jugada,Jugador,Suceso,Tiempo anterior,Tiempo de la jugada,Incremento o retardo,"
                         u"Otros cambios,Tiempo restante,Tiempo de la jugada (s),Tiempo restante (s),Corrección"_s;
const QString kHeaderEs = QString(kHeader).replace(u',', u';');

// The table of an exported sheet: what follows the header's empty line.
QString tableOf(const QString &sheet)
{
    return sheet.section(u"\r\n\r\n"_s, 1);
}

} // namespace

class TestRecordWindow : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    QTableView *table() const { return recordWindow()->ui.tabla; }
    MoveChart *chart() const { return recordWindow()->ui.grafico; }

    // The table as shown, one "a|b|c|d|e" line a row.
    QStringList rows() const
    {
        const QAbstractItemModel *model = table()->model();
        QStringList lines;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            lines << cells.join(u'|');
        }
        return lines;
    }

    // The configuration's names typed and applied, with 1:00 each.
    [[nodiscard]] bool applyNames(const QString &name1, const QString &name2)
    {
        if (!openConfiguration())
            return false;
        confUi().nombre1->setText(name1);
        confUi().nombre2->setText(name2);
        click(confUi().aplicar);
        return !configuration()->isVisible();
    }

    // 1:00 each, 2 s increment. P2 starts (+2 s), P1 moves after 0.60 s,
    // P2 after 1.20 s, P1 after 0.30 s.
    void playThreeMoves()
    {
        QVERIFY(applyTimes(u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"2"_s));
        click(mainUi().start2);
        tickN(1, 60);
        click(mainUi().start1);
        tickN(2, 120);
        click(mainUi().start2);
        tickN(1, 30);
        click(mainUi().start1);
    }
    // As the window shows them (the configuration's names), and as the CSV and the clipboard have them
    // with a decimal point.
    const QStringList threeMoves{u"1|Jugador 1|Jugada|1:00,00|0:00,60|0:02,00||1:01,40|"_s,
                                 u"1|Jugador 2|Jugada|1:02,00|0:01,20|0:02,00||1:02,80|"_s,
                                 u"2|Jugador 1|Jugada|1:01,40|0:00,30|0:02,00||1:03,10|"_s};
    const QStringList threeMovesCsv{u"1,Jugador 1,Jugada,\"1:00,00\",\"0:00,60\",\"0:02,00\",,\"1:01,40\",0.60,61.40,"_s,
                                    u"1,Jugador 2,Jugada,\"1:02,00\",\"0:01,20\",\"0:02,00\",,\"1:02,80\",1.20,62.80,"_s,
                                    u"2,Jugador 1,Jugada,\"1:01,40\",\"0:00,30\",\"0:02,00\",,\"1:03,10\",0.30,63.10,"_s};

    [[nodiscard]] bool openRecord()
    {
        mainUi().registro->trigger();
        return recordWindow()->isVisible();
    }

    // Exportar… with the file dialog answering `path`; the paths it was offered.
    QStringList exportTo(const QString &path)
    {
        QStringList offered;
        recordWindow()->chooseFile = [&](QWidget *, const QString &proposed) {
            offered << proposed;
            return path;
        };
        click(recordWindow()->ui.exportar);
        return offered;
    }

private Q_SLOTS:
    // "Añadir los tiempos a un PGN…": the PGN's moves are the record's, the
    // copy has the times after each and the names as White and Black; more
    // or fewer moves are refused, naming both counts, and nothing is written.
    void pgnTimes_data()
    {
        QTest::addColumn<QString>("pgn");
        QTest::addColumn<bool>("merged");
        QTest::newRow("as many moves") << u"1. e4 e5 {abierta} 2. Nf3 $1 *\n"_s << true;
        QTest::newRow("one move more") << u"1. e4 e5 2. Nf3 Nc6 *\n"_s << false;
        QTest::newRow("one move less") << u"1. e4 e5 *\n"_s << false;
    }
    void pgnTimes()
    {
        QFETCH(QString, pgn);
        QFETCH(bool, merged);
        QVERIFY(applyNames(u"Ana"_s, u"Luis"_s));
        press(1); // Luis has White
        tickN(2, 150);
        press(2);
        tickN(1, 220);
        press(1);
        tickN(2, 310);
        press(2);
        QTemporaryDir dir;
        const QString in = dir.filePath(u"partida.pgn"_s), out = dir.filePath(u"partida-tiempos.pgn"_s);
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pgn.toUtf8());
        file.close();
        QStringList offered;
        recordWindow()->choosePgn = [&](QWidget *, const QString &) { return QString(in); };
        recordWindow()->choosePgnCopy = [&](QWidget *, const QString &proposed) {
            offered << proposed;
            return QString(out);
        };
        QVERIFY(openRecord());
        click(recordWindow()->ui.tiemposPgn);
        QCOMPARE(QFile::exists(out), merged);
        if (!merged) {
            QVERIFY(offered.isEmpty());
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(u"registro de la partida: 3"_s), qPrintable(messages[0]));
            return;
        }
        QVERIFY(messages.isEmpty());
        QCOMPARE(offered, QStringList{out});
        QFile copy(out);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // An hour (the configuration's own) less each move's hundredths, cut
        // to whole seconds.
        QCOMPARE(QString::fromUtf8(copy.readAll()),
                 u"[White \"Luis\"]\n[Black \"Ana\"]\n[TimeControl \"3600\"]\n\n"
                 "1. e4 {[%clk 0:59:58] [%emt 0:00:01]} e5 {[%clk 0:59:57] [%emt 0:00:02]} {abierta} "
                 "2. Nf3 $1 {[%clk 0:59:55] [%emt 0:00:03]} *\n"_s);
    }

    // The export's own file dialog, answered by a person: the record is
    // written, and the saved-controls file, which only the two preset
    // commands write, is left as it was (the dialog keeps no state there).
    void fileDialogKeepsNoState()
    {
        QFile::remove(SavedPresets::file());
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                      + u"/QtProject.conf"_s);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"registro.csv"_s);
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                poll->deleteLater();
                dialog->selectFile(path);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        poll->start(10);
        QVERIFY(openRecord());
        click(recordWindow()->ui.exportar);
        QVERIFY(QFile::exists(path));
        // Neither the saved-controls file nor any other settings file holds
        // the dialog's state.
        QVERIFY2(!QFile::exists(SavedPresets::file()), qPrintable(SavedPresets::file()));
        QDirIterator files(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains("[FileDialog]"), qPrintable(file.fileName()));
        }
    }

    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup()
    {
        tearDownWindows();
        QLocale::setDefault(QLocale::system());
    }

    void itemAndWindow()
    {
        QCOMPARE(mainUi().registro->text(), u"Registro de la partida…"_s);
        const QList<QAction *> items = mainUi().Pausa1->actions();
        QCOMPARE(items.indexOf(mainUi().registro), items.indexOf(mainUi().ajustar) + 1);
        QCOMPARE(items.last(), mainUi().registro);
        QVERIFY(openRecord());
        QCOMPARE(recordWindow()->windowTitle(), u"Registro de la partida"_s);
        QCOMPARE(recordWindow()->ui.exportar->text(), u"Exportar…"_s);
        QCOMPARE(recordWindow()->ui.copiar->text(), u"Copiar"_s);
        QStringList header;
        for (int c = 0; c < table()->model()->columnCount(); ++c)
            header << table()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(header.join(u','), u"Jugada,Jugador,Suceso,Tiempo anterior,Tiempo de la jugada,"
                                    u"Incremento o retardo,Otros cambios,Tiempo restante,Corrección"_s);
        QCOMPARE(table()->model()->rowCount(), 0);
        QCOMPARE(recordWindow()->ui.cabecera->text(),
                 u"Inicio: — · Control de tiempo: 60+0 · Jugador 1: JUGADOR 1 · Jugador 2: JUGADOR 2 · "
                 u"Resultado: En juego"_s);
        // The names on the main window, without the blanks around them.
        QCOMPARE(mainUi().nombre1->text(), u" JUGADOR 1 "_s);
        QCOMPARE(game()->playerNames(), (PlayerNames{u"JUGADOR 1"_s, u"JUGADOR 2"_s}));
        QVERIFY(!chart()->accessibleName().isEmpty());
        QVERIFY(!chart()->accessibleDescription().isEmpty());
        // Under the table, above the buttons, and the whole window fits a
        // 1280x720 screen.
        QVERIFY(chart()->geometry().top() >= table()->geometry().bottom());
        QVERIFY(chart()->geometry().bottom() <= recordWindow()->ui.copiar->geometry().top());
        QVERIFY(chart()->height() >= 100);
        QVERIFY(recordWindow()->frameGeometry().width() <= 1280);
        QVERIFY(recordWindow()->frameGeometry().height() <= 720);
    }

    // The window open from the start follows every press, an undo and a
    // new game.
    void followsTheGame()
    {
        QVERIFY(openRecord());
        playThreeMoves();
        QCOMPARE(rows(), threeMoves);
        undoInPause();
        const QString undone = u"2|Jugador 1|Jugada deshecha|1:03,10|-0:00,30|-0:02,00||1:01,40|"_s;
        QCOMPARE(rows(), threeMoves + QStringList{undone});
        tickN(1, 45);
        click(mainUi().start1); // 0.30 s before the undo, 0.45 s since: 0.75 s
        QCOMPARE(rows(), (threeMoves + QStringList{undone, u"2|Jugador 1|Jugada|1:01,40|0:00,75|0:02,00||1:02,65|"_s}));
        QVERIFY(applyTimes(u"1"_s, u"0"_s, u"1"_s, u"0"_s));
        QCOMPARE(rows(), QStringList{});
        QVERIFY(recordWindow()->isVisible());
    }

    // Summed over a player's rows, the table's columns give what the clock
    // did: the time used by the test's own count, and from the time after
    // the starting press, less that, plus the credits, what the method gave
    // and the corrections, the time left. The undo's row takes its move back;
    // the correction column shows once something was corrected.
    void columnsSumToTheGame()
    {
        QVERIFY(openRecord());
        playThreeMoves(); // player 1: 0.60 s and 0.30 s, player 2: 1.20 s; 2 s a move
        undoInPause();    // player 1's second move taken back
        tickN(1, 45);
        click(mainUi().start1); // played again: 0.75 s in all
        QVERIFY(table()->isColumnHidden(int(RecordColumn::Correction)));
        // "Ajustar tiempos…" in player 2's move: 0:50 for them, player 1's
        // clock as it stands in whole seconds.
        tickN(2, 20);
        game()->stopClocks();
        Adjustment adjustment;
        adjustment.time1 = {std::uint8_t(left(1) / 6000), std::int8_t(left(1) / 100 % 60)};
        adjustment.time2 = {0, 50};
        adjustment.moves1 = 2;
        adjustment.moves2 = 1;
        game()->adjust(adjustment);
        game()->resume();
        tickN(2, 80);
        click(mainUi().start2);
        QVERIFY(!table()->isColumnHidden(int(RecordColumn::Correction)));

        const int used[] = {60 + 75, 120 + 100};
        const int started[] = {6000, 6200}; // the starting press gives player 2 their 2 s
        const QAbstractItemModel *model = table()->model();
        const auto value = [model](int row, RecordColumn column) {
            return model->index(row, int(column)).data(Qt::UserRole).toInt();
        };
        for (const int n : {1, 2}) {
            int sums[int(RecordColumn::Count)] = {};
            for (int row = 0; row < model->rowCount(); ++row) {
                if (value(row, RecordColumn::Player) != n)
                    continue;
                for (const RecordColumn c : {RecordColumn::Used, RecordColumn::Credit, RecordColumn::Added,
                                             RecordColumn::Correction})
                    sums[int(c)] += value(row, c);
            }
            QCOMPARE(sums[int(RecordColumn::Used)], used[n - 1]);
            QCOMPARE(started[n - 1] - sums[int(RecordColumn::Used)] + sums[int(RecordColumn::Credit)]
                         + sums[int(RecordColumn::Added)] + sums[int(RecordColumn::Correction)],
                     left(n));
        }
        QCOMPARE(value(model->rowCount() - 2, RecordColumn::Correction), 5000 - (6280 - 20));
    }

    // Opened after the game, it shows what was played.
    void opensOnTheRecord()
    {
        playThreeMoves();
        QVERIFY(!recordWindow()->isVisible());
        QVERIFY(openRecord());
        QCOMPARE(rows(), threeMoves);
    }

    void exportsCsv()
    {
        playThreeMoves();
        QVERIFY(openRecord());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"partida del sábado.csv"_s);
        const QStringList offered = exportTo(path);
        QCOMPARE(offered.size(), 1);
        QVERIFY(offered[0].endsWith(u".csv"_s));
        QVERIFY(messages.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(written.startsWith("\xEF\xBB\xBFInicio,"));
        QCOMPARE(QString::fromUtf8(written).section(u"\r\n"_s, 1, 4),
                 u"Control de tiempo,\"1+2, incremento también en la pulsación inicial\"\r\nJugador 1,Jugador 1\r\nJugador 2,Jugador 2\r\nResultado,En juego"_s);
        QCOMPARE(tableOf(QString::fromUtf8(written)), (QStringList{kHeader} + threeMovesCsv).join(u"\r\n"_s) + u"\r\n"_s);
        file.close();
        // Only that file was written.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"partida del sábado.csv"_s});

        // A second export replaces the file; an empty record is the header alone.
        QVERIFY(applyTimes(u"1"_s, u"0"_s, u"1"_s, u"0"_s));
        exportTo(path);
        QVERIFY(messages.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(tableOf(QString::fromUtf8(file.readAll())), kHeader + u"\r\n"_s);
    }

    void cancelledDialogWritesNothing()
    {
        playThreeMoves();
        QVERIFY(openRecord());
        QCOMPARE(exportTo(QString()).size(), 1);
        QVERIFY(messages.isEmpty());
        QCOMPARE(rows(), threeMoves);
    }

    // Tests run as root, so an unwritable place is a folder or a path under
    // a folder that does not exist.
    void fileThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << u"carpeta"_s << u"es una carpeta"_s;
        QTest::newRow("under a missing folder") << u"no existe/partida.csv"_s << u"la carpeta no existe"_s;
    }
    void fileThatCannotBeWritten()
    {
        QFETCH(QString, relative);
        QFETCH(QString, reason);
        playThreeMoves();
        QVERIFY(openRecord());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(u"carpeta"_s));
        const QString path = dir.filePath(relative);
        exportTo(path);
        QCOMPARE(messages, QStringList{error(u"No se pudo guardar el registro en «%1»: %2."_s.arg(QDir::toNativeSeparators(path), reason))});
        // Nothing was written, the record and the window stay.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"carpeta"_s});
        QVERIFY(QDir(dir.filePath(u"carpeta"_s)).isEmpty());
        QCOMPARE(rows(), threeMoves);
        QCOMPARE(estado().record.size(), std::size_t(3));
        QVERIFY(recordWindow()->isVisible());
    }

    void copiesTheTable()
    {
        playThreeMoves();
        QVERIFY(openRecord());
        QGuiApplication::clipboard()->clear();
        click(recordWindow()->ui.copiar);
        // The sheet's table with tabs: the times need no quotes there.
        const QString expected = QString(kHeader).replace(u',', u'\t') + u'\n'
            + u"1\tJugador 1\tJugada\t1:00,00\t0:00,60\t0:02,00\t\t1:01,40\t0.60\t61.40\t\n"
              u"1\tJugador 2\tJugada\t1:02,00\t0:01,20\t0:02,00\t\t1:02,80\t1.20\t62.80\t\n"
              u"2\tJugador 1\tJugada\t1:01,40\t0:00,30\t0:02,00\t\t1:03,10\t0.30\t63.10\t\n"_s;
        QCOMPARE(QGuiApplication::clipboard()->text().section(u"\n\n"_s, 1), expected);
        QVERIFY(messages.isEmpty());
    }

    // With a decimal comma the CSV separates its fields by semicolons, and
    // the clipboard has decimal commas too.
    void exportFollowsTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        playThreeMoves();
        QVERIFY(openRecord());
        QCOMPARE(rows(), threeMoves); // the window shows the clock's times in any locale
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"partida.csv"_s);
        exportTo(path);
        QVERIFY(messages.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(tableOf(QString::fromUtf8(file.readAll())),
                 kHeaderEs + u"\r\n"
                             u"1;Jugador 1;Jugada;1:00,00;0:00,60;0:02,00;;1:01,40;0,60;61,40;\r\n"
                             u"1;Jugador 2;Jugada;1:02,00;0:01,20;0:02,00;;1:02,80;1,20;62,80;\r\n"
                             u"2;Jugador 1;Jugada;1:01,40;0:00,30;0:02,00;;1:03,10;0,30;63,10;\r\n"_s);
        QGuiApplication::clipboard()->clear();
        click(recordWindow()->ui.copiar);
        QCOMPARE(QGuiApplication::clipboard()->text().section(u"\n\n"_s, 1).section(u'\n', 1, 1),
                 u"1\tJugador 1\tJugada\t1:00,00\t0:00,60\t0:02,00\t\t1:01,40\t0,60\t61,40\t"_s);
    }

    // The names of the configuration, without their blanks, in the window,
    // the chart's legend and the CSV, quoted there when they hold a comma or
    // a quote.
    void showsTheNames()
    {
        QVERIFY(applyNames(u"  Pérez, Ana "_s, u"Luis \"el Rápido\""_s));
        QVERIFY(openRecord());
        click(mainUi().start2);
        tickN(1, 505);
        click(mainUi().start1);
        QCOMPARE(rows(), QStringList{u"1|Pérez, Ana|Jugada|60:00,00|0:05,05|0:00,00||59:54,95|"_s}); // 60:00 each
        QCOMPARE(game()->playerNames()[1], u"Luis \"el Rápido\""_s);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"partida.csv"_s);
        exportTo(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        QVERIFY(written.contains(u"\r\nJugador 1,\"Pérez, Ana\"\r\nJugador 2,\"Luis \"\"el Rápido\"\"\"\r\n"_s));
        QCOMPARE(tableOf(written).section(u"\r\n"_s, 1),
                 u"1,\"Pérez, Ana\",Jugada,\"60:00,00\",\"0:05,05\",\"0:00,00\",,\"59:54,95\",5.05,3594.95,\r\n"_s);
        // Blank names are the players' numbers.
        QVERIFY(applyNames(u"   "_s, u"Luis"_s));
        QCOMPARE(game()->playerNames()[0], u"Jugador 1"_s);
    }

    // The chart has one point per completed move of each player, and grows
    // as the game goes on; an undo takes the point back.
    void chartGrowsWithTheGame()
    {
        QVERIFY(openRecord());
        QCOMPARE(chart()->pointCount(1), 0);
        QCOMPARE(chart()->pointCount(2), 0);
        playThreeMoves();
        QCOMPARE(chart()->pointCount(1), 2);
        QCOMPARE(chart()->pointCount(2), 1);
        click(mainUi().start2);
        QCOMPARE(chart()->pointCount(2), 2);
        undoInPause();
        QCOMPARE(chart()->pointCount(2), 1);
        QVERIFY(!chart()->grab().isNull());
        QVERIFY(applyTimes(u"1"_s, u"0"_s, u"1"_s, u"0"_s));
        QCOMPARE(chart()->pointCount(1), 0);
    }
};

QTEST_MAIN(TestRecordWindow)
#include "tst_recordwindow.moc"
