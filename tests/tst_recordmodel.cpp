// SPDX-License-Identifier: GPL-3.0-or-later
// The record's table model: headers, what each cell shows, and the rows
// inserted, removed or reset as the record grows, is cut back by an undo or
// starts again.
#include "recordmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const std::vector<MoveRecord> kRows{{1, 2, 150, 29850, 150}, {1, 1, 23500, 720000, 300}, {2, 2, 507, 0, 0}};

} // namespace

class TestRecordModel : public QObject
{
    Q_OBJECT

    static QStringList shownRow(const RecordModel &model, int row)
    {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(row, c).data().toString();
        return cells;
    }

private Q_SLOTS:
    void headers()
    {
        RecordModel model;
        QCOMPARE(model.columnCount(), 5);
        QStringList header;
        for (int c = 0; c < model.columnCount(); ++c)
            header << model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(header, (QStringList{u"Jugada"_s, u"Jugador"_s, u"Tiempo de la jugada"_s, u"Tiempo restante"_s,
                                      u"Incremento o retardo"_s}));
        QCOMPARE(model.rowCount(), 0);
    }

    void cells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("first move of player 2") << 0 << QStringList{u"1"_s, u"Luis"_s, u"0:01,50"_s, u"4:58,50"_s, u"0:01,50"_s}
                                                << QList<int>{1, 2, 150, 29850, 150};
        QTest::newRow("a long move, two hours left") << 1 << QStringList{u"1"_s, u"Ana"_s, u"3:55,00"_s, u"120:00,00"_s, u"0:03,00"_s}
                                                     << QList<int>{1, 1, 23500, 720000, 300};
        QTest::newRow("no time left") << 2 << QStringList{u"2"_s, u"Luis"_s, u"0:05,07"_s, u"0:00,00"_s, u"0:00,00"_s}
                                      << QList<int>{2, 2, 507, 0, 0};
    }
    void cells()
    {
        QFETCH(int, row);
        QFETCH(QStringList, shown);
        QFETCH(QList<int>, values);
        RecordModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setNames({u"Ana"_s, u"Luis"_s});
        model.setRecord(kRows);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(shownRow(model, row), shown);
        for (int c = 0; c < model.columnCount(); ++c) {
            QCOMPARE(model.index(row, c).data(Qt::UserRole).toInt(), values[c]);
            const auto alignment = Qt::Alignment(model.index(row, c).data(Qt::TextAlignmentRole).toInt());
            QCOMPARE(bool(alignment & Qt::AlignRight), c != RecordModel::Player);
        }
        QVERIFY(!(model.flags(model.index(row, 0)) & Qt::ItemIsEditable));
    }

    // Rows added at the end are inserted, rows taken back removed, a new
    // record (other rows) resets the model; the names change one column.
    void followsTheRecord()
    {
        RecordModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setNames({u"Ana"_s, u"Luis"_s});
        model.setRecord({kRows[0], kRows[1]});
        model.setRecord(kRows);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(inserted.last().at(1).toInt(), 2);
        model.setRecord(kRows); // the same: nothing
        model.setRecord({kRows[0]});
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.last().at(1).toInt(), 1);
        QCOMPARE(removed.last().at(2).toInt(), 2);
        QCOMPARE(reset.count(), 0);
        model.setRecord({kRows[2]});
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(changed.count(), 0);
        model.setNames({u"Ana"_s, u"Bea"_s});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toModelIndex().column(), int(RecordModel::Player));
        QCOMPARE(model.index(0, RecordModel::Player).data().toString(), u"Bea"_s);
    }
};

QTEST_GUILESS_MAIN(TestRecordModel)
#include "tst_recordmodel.moc"
