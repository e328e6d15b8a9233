// SPDX-License-Identifier: GPL-3.0-or-later
// The about window ("Acerca de.."): modal over the main window, whose clock
// keeps running, and closed by OK, Escape or the window manager.
#include "windowtestfixture.h"

using namespace Qt::StringLiterals;

class TestAboutWindow : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    void aboutWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("window closed") << "close";
    }
    void aboutWindow()
    {
        QFETCH(QString, how);
        // Keys assigned, then back to the mouse: both buttons and keys work.
        QVERIFY(assignKeys(u"a"_s, u"l"_s));
        QVERIFY(openConfiguration());
        click(confUi().mouse);
        click(confUi().cancelar);
        click(mainUi().start2);
        QVERIFY(running(1));

        mainUi().creditos->trigger();
        QVERIFY(about()->isVisible());
        QVERIFY(!index()->isEnabled());
        QVERIFY(!mainUi().start1->isEnabled());
        QVERIFY(!mainUi().MainMenu1->isEnabled());

        // The main window ignores the players' keys; the clock keeps running.
        QTest::ignoreMessage(QtWarningMsg, "Keyboard event not accepted by receiving widget"); // press
        QTest::ignoreMessage(QtWarningMsg, "Keyboard event not accepted by receiving widget"); // release
        typeText(index(), u"a"_s);
        QCOMPARE(estado().turno, 1);
        QCOMPARE(runningClock(), u"running=1"_s);

        if (how == u"OK")
            click(about()->ui.BitBtn1);
        else if (how == u"Escape")
            QTest::keyClick(about(), Qt::Key_Escape);
        else
            QVERIFY(about()->close());
        QVERIFY(!about()->isVisible());
        QVERIFY(index()->isEnabled());
        QVERIFY(mainUi().start1->isEnabled());

        QVERIFY(typeOnMainWindow(u"a"_s));
        QCOMPARE(estado().turno, 2);
        QVERIFY(running(2));
        QVERIFY(messages.isEmpty());
    }

    void aboutWindowAuthorButton()
    {
        mainUi().creditos->trigger();
        QCOMPARE(about()->windowTitle(), u"Acerca de ..."_s);
        const QString contact = about()->ui.Label3->toolTip();
        QVERIFY(!contact.isEmpty());
        click(about()->ui.Button1);
        QCOMPARE(messages, QStringList{info(contact)});
        QVERIFY(about()->isVisible());
        QVERIFY(!index()->isEnabled());
    }
};

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
