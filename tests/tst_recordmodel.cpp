// SPDX-License-Identifier: GPL-3.0-or-later
// The record's table model: headers, what each cell shows, and the rows
// inserted or reset as the record grows or starts again; the game's own
// model following its game.
#include "recordkeeper.h"
#include "recordmodel.h"

#include "game.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// number, player, used, left, credit, before, added, event, correction
const std::vector<RecordRow> kRows{{1, 2, 150, 29850, 150, 29850, 0, RecordEvent::Move},
                                   {1, 1, 23500, 720000, 300, 720000, 23200, RecordEvent::Move},
                                   {1, 1, -23500, 720000, -300, 720000, -23200, RecordEvent::Undo},
                                   {2, 2, 0, 27850, 0, 29850, 0, RecordEvent::Adjustment, -2000}};
// Model columns are addressed by plain int, hence the casts. These two hold text, so the alignment
// check in cells() sets them apart from the numeric columns.
constexpr int kPlayerColumn = int(RecordColumn::Player);
constexpr int kEventColumn = int(RecordColumn::Event);

} // namespace

// The first three tests feed a bare model with the hand-made rows above, so every figure is known
// beforehand; the last one lets a Game and its RecordKeeper fill the model. Times are in
// hundredths of a second: 29850 is 298.5 s, shown as 4:58,50.
class TestRecordModel : public QObject
{
    Q_OBJECT

    static QStringList shownRow(const RecordModel &model, int row)
    {
        // Reads the display text only. A cell without data gives a null string, which compares
        // equal to the QString() written in the expected rows.
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(row, c).data().toString();
        return cells;
    }

private Q_SLOTS:
    void headers()
    {
        RecordModel model;
        QCOMPARE(model.columnCount(), 9);
        // Captures the model by reference, so calling it again after setLayout() reads the new
        // titles.
        const auto header = [&model] {
            QStringList titles;
            for (int c = 0; c < model.columnCount(); ++c)
                titles << model.headerData(c, Qt::Horizontal).toString();
            return titles;
        };
        QCOMPARE(header(), (QStringList{u"Jugada"_s, u"Jugador"_s, u"Suceso"_s, u"Tiempo anterior"_s,
                                        u"Tiempo de la jugada"_s, u"Incremento o retardo"_s, u"Otros cambios"_s,
                                        u"Tiempo restante"_s, u"Corrección"_s}));
        QCOMPARE(model.rowCount(), 0);
        // Attached after construction, so the single signal counted below can only come from
        // setLayout().
        QSignalSpy changed(&model, &QAbstractItemModel::headerDataChanged);
        model.setLayout({true, RecordLayout::Added::Gained});
        QCOMPARE(changed.count(), 1);
        // The first three titles are skipped by mid(3). Of the other six, the layout renames the
        // time before, the added time and the time left.
        QCOMPARE(header().mid(3), (QStringList{u"Tiempo usado antes"_s, u"Tiempo de la jugada"_s,
                                               u"Incremento o retardo"_s, u"Ganado del rival"_s, u"Tiempo usado"_s,
                                               u"Corrección"_s}));
    }

    void cells_data()
    {
        // Both lists follow the columns, not the field order of RecordRow. The figures of a row
        // must balance: before - used + credit + added + correction = left, as in 720000 - 23500 +
        // 300 + 23200 = 720000 for the long move. An adjustment leaves its used and credit cells
        // blank although their values are 0.
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("values");
        // number, player, event, before, used, credit, added, left, correction
        QTest::newRow("first move of player 2")
            << 0 << QStringList{u"1"_s, u"Luis"_s, u"Jugada"_s, u"4:58,50"_s, u"0:01,50"_s, u"0:01,50"_s, QString(), u"4:58,50"_s, QString()}
            << QList<int>{1, 2, 0, 29850, 150, 150, 0, 29850, 0};
        QTest::newRow("a long move, two hours left, stage minutes")
            << 1 << QStringList{u"1"_s, u"Ana"_s, u"Jugada"_s, u"120:00,00"_s, u"3:55,00"_s, u"0:03,00"_s, u"+3:52,00"_s, u"120:00,00"_s, QString()}
            << QList<int>{1, 1, 0, 720000, 23500, 300, 23200, 720000, 0};
        QTest::newRow("the move taken back, cell by cell")
            << 2 << QStringList{u"1"_s, u"Ana"_s, u"Jugada deshecha"_s, u"120:00,00"_s, u"-3:55,00"_s, u"-0:03,00"_s, u"-3:52,00"_s, u"120:00,00"_s, QString()}
            << QList<int>{1, 1, 1, 720000, -23500, -300, -23200, 720000, 0};
        QTest::newRow("an adjustment, in its own column")
            << 3 << QStringList{u"2"_s, u"Luis"_s, u"Ajuste de tiempo"_s, u"4:58,50"_s, QString(), QString(), QString(), u"4:38,50"_s, u"-0:20,00"_s}
            << QList<int>{2, 2, 2, 29850, 0, 0, 0, 27850, -2000};
    }
    void cells()
    {
        QFETCH(int, row);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, values);
        RecordModel model;
        // Watches the model from before its first row, so a wrong begin/end pair or index during
        // setRecord() fails the test too.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setNames({u"Ana"_s, u"Luis"_s});
        model.setRecord(kRows);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(shownRow(model, row), shown);
        for (int c = 0; c < model.columnCount(); ++c) {
            // Qt::UserRole gives the plain number behind the text: hundredths for times, the
            // player's number and the event's enum value.
            QCOMPARE(model.index(row, c).data(Qt::UserRole).toInt(), values[c]);
            const auto alignment = Qt::Alignment(model.index(row, c).data(Qt::TextAlignmentRole).toInt());
            QCOMPARE(bool(alignment & Qt::AlignRight), c != kPlayerColumn && c != kEventColumn);
        }
        QVERIFY(!(model.flags(model.index(row, 0)) & Qt::ItemIsEditable));
    }

    // Rows added at the end are inserted, rows taken off the end (an undo)
    // are removed, other rows or none (a new game) reset the model; the
    // names change one column.
    void followsTheRecord()
    {
        RecordModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The spies are already listening: names set on an empty table must emit no dataChanged,
        // or the count of 0 further down fails.
        model.setNames({u"Ana"_s, u"Luis"_s});
        model.setRecord({kRows[0], kRows[1]});
        model.setRecord(kRows);
        QCOMPARE(inserted.count(), 2);
        // Arguments 1 and 2 of rowsInserted and rowsRemoved are the first and last row. Going from
        // two rows to four inserts from row 2, in one signal for both.
        QCOMPARE(inserted.last().at(1).toInt(), 2);
        model.setRecord(kRows); // the same: nothing
        QCOMPARE(reset.count(), 0);
        // What remains is the start of the old record, so rows 1 to 3 go in a single removal.
        model.setRecord({kRows[0]});
        QCOMPARE(reset.count(), 0);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.last().at(1).toInt(), 1);
        QCOMPARE(removed.last().at(2).toInt(), 3);
        // One row again, but a different one: the contents are compared, not just the count, and
        // the model resets.
        model.setRecord({kRows[2]});
        QCOMPARE(reset.count(), 1);
        // An empty record is also a start of the old one, yet it counts as a new game: a reset,
        // not a removal.
        model.setRecord({});
        QCOMPARE(reset.count(), 2);
        QCOMPARE(model.rowCount(), 0);
        model.setRecord({kRows[2]});
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(changed.count(), 0);
        // Only one name differs, and one dataChanged starting at the player column has to cover
        // it.
        model.setNames({u"Cora"_s, u"Luis"_s});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toModelIndex().column(), kPlayerColumn);
        QCOMPARE(model.index(0, kPlayerColumn).data().toString(), u"Cora"_s);
    }

    // The record's keeper follows the game into its model: each move adds its row, an undo adds the
    // row that tells it (the move stays in the record), the names follow,
    // and a new game clears the table.
    void followsTheGame()
    {
        Game game;
        // The keeper holds on to the game and provides the model, so it is declared after the game
        // and outlives the reference to the model.
        RecordKeeper keeper(game);
        RecordModel &model = *keeper.model();
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = {5, 0};
        game.applyConfiguration(setup);
        QCOMPARE(model.rowCount(), 0);
        game.pressButton(2); // the starting press: player 1's clock runs
        game.tick(1);
        // The player whose clock runs ends the move by pressing: this adds row 0 for player 1, and
        // the next press row 1 for player 2.
        game.pressButton(1);
        game.tick(2);
        game.pressButton(2);
        QCOMPARE(model.rowCount(), int(game.record().size()));
        QCOMPARE(model.rowCount(), 2); // the starting press is no move
        QCOMPARE(inserted.count(), 2);
        game.pause();
        game.undo();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(2, kEventColumn).data(Qt::UserRole).toInt(), int(RecordEvent::Undo));
        // Names given in mid-game reach rows already in the table, trimmed; an empty name falls
        // back to the player's number.
        game.setNames(u" Ana "_s, QString());
        QCOMPARE(model.index(0, kPlayerColumn).data().toString(), u"Ana"_s);
        QCOMPARE(model.index(1, kPlayerColumn).data().toString(), u"Jugador 2"_s);
        QCOMPARE(reset.count(), 0);
        // The same setup again still starts a new game. This is the only reset, since the first
        // applyConfiguration() found the table empty and emitted none.
        game.applyConfiguration(setup);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 0);
    }
};

// The model needs no window, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestRecordModel)
#include "tst_recordmodel.moc"
