// SPDX-License-Identifier: GPL-3.0-or-later
// The players' keys and the pause keys reach the game from every window of
// the clock that is not modal, unless a text field has the focus: the
// record open during play must not swallow a move.
#include "windowtestfixture.h"

#include <QTableView>

using namespace Qt::StringLiterals;

class TestKeysAnywhere : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    // Player 1's key "A", player 2's "L", in the keys' input mode; player 1's
    // clock runs.
    void playByKeys()
    {
        game()->setKey(1, u'A');
        game()->setKey(2, u'L');
        game()->setInputMode(InputMode::Keys);
        QVERIFY(typeOnMainWindow(u"L"_s));
        QCOMPARE(runningClock(), u"running=1"_s);
    }

    QWidget *openRecord()
    {
        mainUi().registro->trigger();
        recordWindow()->activateWindow();
        if (!QTest::qWaitForWindowActive(recordWindow()))
            return nullptr;
        auto *table = recordWindow()->findChild<QTableView *>();
        table->setFocus();
        return table;
    }

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    void playersKeyFromTheRecord()
    {
        playByKeys();
        QWidget *table = openRecord();
        QVERIFY(table);
        QTest::keyClick(table, Qt::Key_A, Qt::NoModifier);
        QCOMPARE(runningClock(), u"running=2"_s);
        // Another player's key is no move, and nothing else is taken.
        QTest::keyClick(table, Qt::Key_A, Qt::NoModifier);
        QCOMPARE(runningClock(), u"running=2"_s);
        QTest::keyClick(table, Qt::Key_L, Qt::NoModifier);
        QCOMPARE(runningClock(), u"running=1"_s);
    }

    void pauseKeysFromTheRecord()
    {
        playByKeys();
        QWidget *table = openRecord();
        QVERIFY(table);
        QTest::keyClick(table, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(game()->runState(), Game::RunState::Paused);
        QTest::keyClick(table, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(runningClock(), u"running=1"_s);
    }

    // A text field keeps its characters: a name typed with a player's key
    // in it moves nothing.
    void notFromATextField()
    {
        playByKeys();
        // The external buttons' window is not modal and has a text field.
        Forms::open(externalWindow());
        QVERIFY(QTest::qWaitForWindowActive(externalWindow()));
        externalWindow()->ui.puerto->setFocus();
        externalWindow()->ui.puerto->clear();
        QTest::keyClick(externalWindow()->ui.puerto, Qt::Key_A, Qt::NoModifier);
        QCOMPARE(externalWindow()->ui.puerto->text(), u"a"_s);
        QCOMPARE(runningClock(), u"running=1"_s);
    }
};

QTEST_MAIN(TestKeysAnywhere)
#include "tst_keysanywhere.moc"
