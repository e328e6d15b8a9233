// SPDX-License-Identifier: GPL-3.0-or-later
// "Opciones → Controles habituales → Última configuración" in the keys'
// input mode, and "Empezar con la última configuración": the set-up comes
// back with its keys in force, no key window left over the clock, and the
// players' keys reach the game at once.
#include "windowtestfixture.h"

#include "lastsetup.h"
#include "savedpresets.h"

#include <QApplication>
#include <QFile>
#include <QWindow>

using namespace Qt::StringLiterals;

class TestLastSetUp : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    // The windows go away and a new run starts, with the same settings file.
    void restart()
    {
        tearDownWindows();
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }

    QAction *menuItem(const QString &text) const
    {
        for (QAction *action : mainUi().controles->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // Ana against Luis, 25:00 and 20:00, player 1's key "a" and player 2's
    // "l": applied with the configuration's OK, so kept as the last set-up.
    void applyKeysSetUp()
    {
        QVERIFY(assignKeys(u"a"_s, u"l"_s));
        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().nombre1, u"Ana"_s));
        QVERIFY(retype(confUi().nombre2, u"Luis"_s));
        QVERIFY(retype(confUi().minutos1, u"25"_s));
        QVERIFY(retype(confUi().minutos2, u"20"_s));
        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());
    }

    // What a fresh start shows and holds, in one text.
    QString startState() const
    {
        return QStringList{mainUi().nombre1->text(), mainUi().nombre2->text(), mainUi().tiempo1->text(),
                           mainUi().tiempo2->text(), QString::number(estado().modoTeclado),
                           QString::number(estado().teclaJugador1), QString::number(estado().teclaJugador2),
                           confUi().nombre1->text(), confUi().minutos1->text(), moveButtons()}
            .join(u'|');
    }

    // The main window holds the keyboard: it is the active window and the
    // window with the focus, and no other window of the clock is shown.
    void mainWindowHasTheKeyboard()
    {
        QVERIFY(!keyWindow()->isVisible());
        QVERIFY(!configuration()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(index()));
        QTRY_COMPARE(QGuiApplication::focusWindow(), index()->windowHandle());
    }

    // A key typed where the keyboard's focus is, as the player types it.
    static void typeWhereTheFocusIs(Qt::Key key, const QString &text)
    {
        QWindow *window = QGuiApplication::focusWindow();
        QVERIFY(window);
        QTest::sendKeyEvent(QTest::Click, window, key, text, Qt::NoModifier);
    }

private Q_SLOTS:
    void init()
    {
        setUpWindows(); // QStandardPaths' test mode: the settings are kept in a test folder
        QFile::remove(SavedPresets::file());
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup()
    {
        tearDownWindows();
        QFile::remove(SavedPresets::file());
    }

    void keysSetUpLeavesTheKeyboardToTheClock()
    {
        applyKeysSetUp();
        restart();
        QCOMPARE(estado().modoTeclado, std::uint8_t(InputMode::Mouse));

        QVERIFY(choosePreset(u"Última configuración"_s));
        QVERIFY(!keyWindow()->isVisible());
        QCOMPARE(confUi().nombre1->text(), u"Ana"_s);
        QVERIFY(confUi().tecladoss->isChecked());
        click(confUi().aplicar);
        QVERIFY(messages.isEmpty());
        mainWindowHasTheKeyboard();
        QCOMPARE(mainUi().tiempo1->text(), u"25:00"_s);
        QCOMPARE(estado().modoTeclado, std::uint8_t(InputMode::Keys));
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);

        // Luis's key starts Ana's clock; Ana's key then starts Luis's.
        typeWhereTheFocusIs(Qt::Key_L, u"l"_s);
        QCOMPARE(runningClock(), u"running=1"_s);
        typeWhereTheFocusIs(Qt::Key_A, u"a"_s);
        QCOMPARE(runningClock(), u"running=2"_s);
    }

    // The option's item: after the menu's items, off until turned on, kept.
    void startOptionIsAnItemOfItsOwn()
    {
        QAction *option = menuItem(u"Empezar con la última configuración"_s);
        QVERIFY(option);
        QCOMPARE(mainUi().controles->actions().last(), option);
        const QList<QAction *> items = mainUi().controles->actions();
        QCOMPARE(items.indexOf(option), items.indexOf(menuItem(u"Última configuración"_s)) + 1);
        QVERIFY(option->isCheckable());
        QVERIFY(!option->isChecked());
        option->trigger();
        restart();
        QVERIFY(menuItem(u"Empezar con la última configuración"_s)->isChecked());
        menuItem(u"Empezar con la última configuración"_s)->trigger();
        restart();
        QVERIFY(!menuItem(u"Empezar con la última configuración"_s)->isChecked());
    }

    void startWithTheLastSetUp_data()
    {
        QTest::addColumn<bool>("optionOn");
        QTest::addColumn<bool>("gameUnderWay");
        QTest::addColumn<bool>("applied");
        QTest::newRow("option on") << true << false << true;
        QTest::newRow("option off") << false << false << false;
        QTest::newRow("option on, a game already under way") << true << true << false;
    }
    void startWithTheLastSetUp()
    {
        QFETCH(bool, optionOn);
        QFETCH(bool, gameUnderWay);
        QFETCH(bool, applied);
        applyKeysSetUp();
        if (optionOn)
            menuItem(u"Empezar con la última configuración"_s)->trigger();
        restart();
        if (gameUnderWay) // a game taken up again is never replaced
            press(2);
        const QString fresh = startState();
        const QString running = runningClock();

        forms().lastSetUp->applyAtStart();

        QVERIFY(messages.isEmpty());
        if (!applied) {
            QCOMPARE(startState(), fresh);
            QCOMPARE(runningClock(), running);
            return;
        }
        QCOMPARE(mainUi().nombre1->text(), u"Ana"_s);
        QCOMPARE(mainUi().tiempo1->text(), u"25:00"_s);
        QCOMPARE(mainUi().tiempo2->text(), u"20:00"_s);
        QCOMPARE(estado().modoTeclado, std::uint8_t(InputMode::Keys));
        QCOMPARE(estado().teclaJugador1, u'a');
        mainWindowHasTheKeyboard();
        typeWhereTheFocusIs(Qt::Key_L, u"l"_s);
        QCOMPARE(runningClock(), u"running=1"_s);
    }

    // With the option on and nothing kept yet the start is as always.
    void startWithNothingKept()
    {
        menuItem(u"Empezar con la última configuración"_s)->trigger();
        restart();
        const QString fresh = startState();
        forms().lastSetUp->applyAtStart();
        QCOMPARE(startState(), fresh);
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(TestLastSetUp)
#include "tst_lastsetup.moc"
