// SPDX-License-Identifier: GPL-3.0-or-later
// "Opciones → Mantener la pantalla encendida": the screen is kept awake while
// a clock runs and let go at a pause, a fallen flag, the end of a game and
// "Salir"; the choice is checked at first and kept between runs. What the
// guard does with the desktop is tst_screensaverguard's; here, whether the
// game has it held.
#include "keepawake.h"
#include "savedpresets.h"
#include "screensaverguard.h"
#include "windowtestfixture.h"

#include <QFile>
#include <QMenu>

using namespace Qt::StringLiterals;

// Each row of steps is played through act() on real windows, and held() then reads the guard kept
// by the KeepAwake object under the main window. The tests share nothing but the fixture, which
// init() and cleanup() rebuild around each row.
class TestKeepAwake : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    bool held() const
    {
        // The follower is looked up by type among the main window's descendants. With none there
        // the answer is false, so it is the rows expecting true that prove it exists.
        auto *follower = index()->findChild<KeepAwake *>();
        return follower && follower->guard()->isHeld();
    }

    // One step of a player or the arbiter.
    void act(const QString &step)
    {
        if (step == u"start"_s) {
            press(2);
        } else if (step == u"move"_s) {
            // Pressing the side whose clock runs passes the turn, so "move" can be repeated in a
            // row without keeping track of whose turn it is.
            press(game()->runningSide());
        } else if (step == u"pause"_s) {
            mainUi().Pausa2->trigger();
        } else if (step == u"resume"_s) {
            mainUi().reanudar1->trigger();
        } else if (step == u"one second each"_s) {
            QVERIFY(applyTimes(u"00"_s, u"01"_s, u"00"_s, u"01"_s));
        } else if (step == u"flag falls"_s) {
            // The row sets one second on each clock beforehand, which these 100 ticks use up.
            tickN(game()->runningSide(), 100);
        } else if (step == u"new game"_s) {
            QVERIFY(applyTimes(u"05"_s, u"00"_s, u"05"_s, u"00"_s));
        } else if (step == u"option off"_s || step == u"option on"_s) {
            // trigger() toggles, so the state before it is checked: "option off" needs a checked
            // item, "option on" an unchecked one. Otherwise a step could switch the wrong way.
            QCOMPARE(mainUi().pantallaEncendida->isChecked(), step == u"option off"_s);
            mainUi().pantallaEncendida->trigger();
        } else if (step == u"quit"_s) {
            mainUi().Salir1->trigger();
        } else {
            QFAIL(qPrintable(u"unknown step "_s + step));
        }
    }

private Q_SLOTS:
    // keptBetweenRuns() rebuilds its windows with setUpWindows() instead, because there the choice
    // must carry over.
    void init() { setUpWindowsAfresh(); }
    void cleanup() { tearDownWindows(); }

    void itemCheckedAtFirstAfterTheOthers()
    {
        QAction *item = mainUi().pantallaEncendida;
        QCOMPARE(item->text(), u"Mantener la pantalla encendida"_s);
        QVERIFY(item->isCheckable());
        QVERIFY(item->isChecked());
        // After every item "Opciones" had before it.
        const QList<QAction *> items = mainUi().OI1->actions();
        // The item comes directly after the voice menu. A missing item has index -1, which can't
        // equal any index plus one, so that fails too.
        QCOMPARE(items.indexOf(item), items.indexOf(mainUi().voiceMenu->menuAction()) + 1);
        QVERIFY(!held());
    }

    void followsTheGame_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("held");
        QTest::newRow("before the first press") << QStringList{} << false;
        QTest::newRow("a clock runs") << QStringList{u"start"_s} << true;
        QTest::newRow("moves go on") << QStringList{u"start"_s, u"move"_s, u"move"_s} << true;
        QTest::newRow("a pause") << QStringList{u"start"_s, u"pause"_s} << false;
        QTest::newRow("resumed") << QStringList{u"start"_s, u"pause"_s, u"resume"_s} << true;
        QTest::newRow("the flag falls")
            << QStringList{u"one second each"_s, u"start"_s, u"flag falls"_s} << false;
        QTest::newRow("the next game, not started")
            << QStringList{u"start"_s, u"new game"_s} << false;
        QTest::newRow("the next game started")
            << QStringList{u"start"_s, u"new game"_s, u"start"_s} << true;
        QTest::newRow("Salir") << QStringList{u"start"_s, u"quit"_s} << false;
        QTest::newRow("the option off while a clock runs") << QStringList{u"start"_s, u"option off"_s} << false;
        QTest::newRow("the option on again while a clock runs")
            << QStringList{u"start"_s, u"option off"_s, u"option on"_s} << true;
        QTest::newRow("the option off, then a game") << QStringList{u"option off"_s, u"start"_s} << false;
        // Turning the option on is not enough by itself: no clock runs in a pause, so nothing is
        // held.
        QTest::newRow("the option on again in a pause")
            << QStringList{u"start"_s, u"option off"_s, u"pause"_s, u"option on"_s} << false;
    }
    void followsTheGame()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, held);
        for (const QString &step : steps) {
            act(step);
            // A failed QVERIFY or QCOMPARE inside act() returns only from act(), so the row has to
            // be stopped here.
            if (QTest::currentTestFailed())
                return;
        }
        // The fetched variable hides the method of the same name, hence this->.
        QCOMPARE(this->held(), held);
    }

    void keptBetweenRuns()
    {
        mainUi().pantallaEncendida->trigger();
        QVERIFY(!mainUi().pantallaEncendida->isChecked());
        tearDownWindows();
        setUpWindows();
        QVERIFY(!mainUi().pantallaEncendida->isChecked());
        // The restored choice must govern the guard as well as the check mark, so a game is
        // started with the option off.
        act(u"start"_s);
        QVERIFY(!held());
        mainUi().pantallaEncendida->trigger();
        tearDownWindows();
        setUpWindows();
        QVERIFY(mainUi().pantallaEncendida->isChecked());
    }
};

QTEST_MAIN(TestKeepAwake)
#include "tst_keepawake.moc"
