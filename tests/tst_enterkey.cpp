// SPDX-License-Identifier: GPL-3.0-or-later
// Enter on a focused button presses that button: Cancel cancels the
// configuration, "!" in the about window shows the contact. Elsewhere Enter
// still presses the window's default button (OK).
#include "windowtestfixture.h"

#include <QApplication>

using namespace Qt::StringLiterals;

// Focuses one widget, presses Enter there and tells from the windows' state and the recorded
// messages which button answered. Both tests go through pressOnFocused(), and their tables pair a
// widget's object name and a key with the outcome. init() and cleanup() set the windows up and
// tear them down around each row.
class TestEnterKey : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    // Gives the keyboard focus to widget, in its active window, and presses key there.
    [[nodiscard]] static bool pressOnFocused(QWidget *widget, Qt::Key key)
    {
        QWidget *window = widget->window();
        window->activateWindow();
        // Activation comes from the window system and may take a while; until the window is
        // active, setFocus() does not make the widget the application's focus widget and the check
        // below would fail.
        if (!QTest::qWaitForWindowActive(window))
            return false;
        widget->setFocus(Qt::TabFocusReason);
        // A disabled widget, or one that cannot take the focus, fails here instead of being sent a
        // key that typing could not bring it.
        if (QApplication::focusWidget() != widget)
            return false;
        QTest::keyClick(widget, key);
        return true;
    }

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    void configurationWindow_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("applies");
        // Qt tells the main key (Key_Return) from the keypad's (Key_Enter), so each case runs with
        // both.
        for (const auto &[keyName, key] : {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter}}) {
            QTest::addRow("%s on Cancel", keyName) << u"cancelar"_s << key << false;
            QTest::addRow("%s on OK", keyName) << u"aplicar"_s << key << true;
            QTest::addRow("%s in a name field", keyName) << u"nombre1"_s << key << true;
        }
    }
    void configurationWindow()
    {
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        QFETCH(bool, applies);

        QVERIFY(openConfiguration());
        // Both fields are changed first, so that OK and Cancel leave different names and times
        // behind.
        QVERIFY(retype(confUi().nombre1, u"Ana"_s));
        QVERIFY(retype(confUi().minutos1, u"5"_s));
        auto *target = configuration()->findChild<QWidget *>(focus);
        QVERIFY(target);
        QVERIFY(pressOnFocused(target, key));

        QVERIFY(!configuration()->isVisible());
        QCOMPARE(mainUi().nombre1->text(), applies ? u"Ana"_s : u" JUGADOR 1 "_s);
        QCOMPARE(mainUi().tiempo1->text(), applies ? u"05:00"_s : u"60:00"_s);
        QCOMPARE(estado().minuto1, applies ? 5 : 60);
        QVERIFY(messages.isEmpty());
    }

    void aboutWindow_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("showsContact");
        for (const auto &[keyName, key] : {std::pair{"Return", Qt::Key_Return}, std::pair{"Enter", Qt::Key_Enter}}) {
            QTest::addRow("%s on !", keyName) << u"Button1"_s << key << true;
            QTest::addRow("%s on OK", keyName) << u"BitBtn1"_s << key << false;
        }
    }
    void aboutWindow()
    {
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        QFETCH(bool, showsContact);

        mainUi().creditos->trigger();
        QVERIFY(about()->isVisible());
        auto *target = about()->findChild<QWidget *>(focus);
        QVERIFY(target);
        QVERIFY(pressOnFocused(target, key));

        // The expected message is built from the tooltip of Label3, so the contact text is not
        // repeated here.
        const QStringList contact{info(about()->ui.Label3->toolTip())};
        QCOMPARE(messages, showsContact ? contact : QStringList());
        // "!" leaves the about window open and the main window disabled; OK closes the one and
        // leaves the other enabled.
        QCOMPARE(about()->isVisible(), showsContact);
        QCOMPARE(index()->isEnabled(), !showsContact);
    }
};

QTEST_MAIN(TestEnterKey)
#include "tst_enterkey.moc"
