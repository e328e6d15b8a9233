// SPDX-License-Identifier: GPL-3.0-or-later
// "Registro de la partida…": the window lists every completed move and
// follows the game (presses, undo, a new game); "Exportar…" writes the CSV
// to the file picked, and a file that cannot be written is reported by name
// and reason with nothing written; "Copiar" puts the table on the clipboard.
#include "windowtestfixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kHeader = u"Jugada,Jugador,Tiempo de la jugada (s),Tiempo restante (s),Incremento o retardo (s)"_s;

} // namespace

class TestRecordWindow : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    QTableWidget *table() const { return recordWindow()->ui.tabla; }

    // The table as shown, one "a,b,c,d,e" line a row.
    QStringList rows() const
    {
        QStringList lines;
        for (int r = 0; r < table()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < table()->columnCount(); ++c)
                cells << (table()->item(r, c) ? table()->item(r, c)->text() : u"?"_s);
            lines << cells.join(u',');
        }
        return lines;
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
    const QStringList threeMoves{u"1,1,0.60,61.40,2.00"_s, u"1,2,1.20,62.80,2.00"_s, u"2,1,0.30,63.10,2.00"_s};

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
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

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
        for (int c = 0; c < table()->columnCount(); ++c)
            header << table()->horizontalHeaderItem(c)->text();
        QCOMPARE(header.join(u','), kHeader);
        QCOMPARE(table()->rowCount(), 0);
    }

    // The window open from the start follows every press, an undo and a
    // new game.
    void followsTheGame()
    {
        QVERIFY(openRecord());
        playThreeMoves();
        QCOMPARE(rows(), threeMoves);
        mainUi().deshacer->trigger();
        QCOMPARE(rows(), threeMoves.mid(0, 2));
        tickN(1, 45);
        click(mainUi().start1); // 0.30 s charged on undo, 0.45 s since: 0.75 s
        QCOMPARE(rows(), (QStringList{threeMoves[0], threeMoves[1], u"2,1,0.75,62.65,2.00"_s}));
        QVERIFY(applyTimes(u"1"_s, u"0"_s, u"1"_s, u"0"_s));
        QCOMPARE(rows(), QStringList{});
        QVERIFY(recordWindow()->isVisible());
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
        const QByteArray expected = (QStringList{kHeader} + threeMoves).join(u"\r\n"_s).toUtf8() + "\r\n";
        QCOMPARE(written, expected);
        file.close();
        // Only that file was written.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"partida del sábado.csv"_s});

        // A second export replaces the file; an empty record is the header alone.
        QVERIFY(applyTimes(u"1"_s, u"0"_s, u"1"_s, u"0"_s));
        exportTo(path);
        QVERIFY(messages.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kHeader.toUtf8() + "\r\n");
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
        QString expected = kHeader + u'\n';
        for (const QString &row : threeMoves)
            expected += QString(row).replace(u',', u'\t') + u'\n';
        expected.replace(u',', u'\t');
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(TestRecordWindow)
#include "tst_recordwindow.moc"
