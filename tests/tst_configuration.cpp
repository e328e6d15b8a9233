// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration window driven by clicks and typed texts: the apply and
// what it refuses, Cancel, the increment switch and the input-mode choices.
#include "timetext.h"
#include "windowtestfixture.h"

using namespace Qt::StringLiterals;

// Each test types and clicks in the configuration window, then compares three places: the fields
// of that window, the labels and buttons of the main window, and the clock state behind them. The
// windows are built anew for every test and data row, so start-up values such as 60:00 can be
// expected without resetting anything. The texts of the message boxes are compared through the
// list in messages, in the order they were shown.
class TestConfiguration : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    // The four time fields and the increment, in the order the apply reads them.
    QStringList fieldTexts() const
    {
        // Both minutes come before both seconds. The indexes in retypeFields and the lists in
        // conversionErrors_data rely on this order.
        return {confUi().valor->text(), confUi().minutos1->text(), confUi().minutos2->text(),
                confUi().segundos1->text(), confUi().segundos2->text()};
    }
    // Takes five texts in the order of fieldTexts. A failing QVERIFY leaves just this helper, not
    // the test that called it, so the caller has to ask QTest::currentTestFailed() before going
    // on.
    void retypeFields(const QStringList &texts)
    {
        // The increment field is disabled while its switch is off, so the switch is clicked on
        // before typing. When the text is the one already there, both the field and the switch are
        // left alone.
        if (texts[0] != confUi().valor->text()) {
            if (!confUi().usarinc->isChecked())
                click(confUi().usarinc);
            QVERIFY(retype(confUi().valor, texts[0]));
        }
        QVERIFY(retype(confUi().minutos1, texts[1]));
        QVERIFY(retype(confUi().minutos2, texts[2]));
        QVERIFY(retype(confUi().segundos1, texts[3]));
        QVERIFY(retype(confUi().segundos2, texts[4]));
    }

    // Nothing of an apply reached the main window or the clock state.
    void verifyNothingApplied()
    {
        // A refused apply keeps the window open, so that the texts can be corrected.
        QVERIFY(configuration()->isVisible());
        QCOMPARE(mainUi().tiempo1->text(), u"60:00"_s);
        QCOMPARE(mainUi().tiempo2->text(), u"60:00"_s);
        // These padded capitals are the start-up labels. Even an apply with untouched fields
        // replaces them with "Jugador 1" and "Jugador 2", so finding them here shows that no names
        // were copied.
        QCOMPARE(mainUi().nombre1->text(), u" JUGADOR 1 "_s);
        QCOMPARE(mainUi().nombre2->text(), u" JUGADOR 2 "_s);
        QCOMPARE(clockText(estado(), 1), u"60:00"_s);
        QCOMPARE(clockText(estado(), 2), u"60:00"_s);
        // The applied starting times are kept apart from the running clocks, so a refused apply
        // could change one and not the other; both are compared.
        QCOMPARE(clockText(estado().aplicado1), u"60:00"_s);
        QCOMPARE(clockText(estado().aplicado2), u"60:00"_s);
        QCOMPARE(estado().incremento, 0);
        // The buttons were disabled by "Pausa" and the apply did not get
        // as far as enabling them.
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each data row too, so no row sees the texts, keys or mode left by the one
        // before it.
        setUpWindows();
        // Clicks and key presses are sent to the main window next, so it has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    // While a game is in progress the window says that OK starts a new one.
    void okStartsANewGameIsSaid()
    {
        // Opened once before any move and once after, because the notice depends on whether a game
        // is running at the time of opening.
        QVERIFY(openConfiguration());
        QVERIFY(!confUi().partidaNueva->isVisible());
        click(confUi().cancelar);
        click(mainUi().start2); // a game starts
        QVERIFY(openConfiguration());
        QVERIFY(confUi().partidaNueva->isVisible());
        QCOMPARE(confUi().partidaNueva->text(), u"OK empieza una partida nueva"_s);
        // Beside the buttons, not below them.
        QVERIFY(confUi().partidaNueva->geometry().bottom() < confUi().aplicar->geometry().top());
        click(confUi().cancelar);
    }

    // "Opciones → Teclas…": the keys and the key input, at once, without a
    // new game.
    void keysWithoutANewGame()
    {
        // Pressing player 2's button starts clock 1, which then has to keep running through the
        // key window.
        click(mainUi().start2);
        tickN(1, 50);
        mainUi().teclas->trigger();
        QVERIFY(keyWindow()->isVisible());
        typeText(keysUi().tecla1, u"a"_s);
        typeText(keysUi().tecla2, u"l"_s);
        click(keysUi().BitBtn1);
        QCOMPARE(estado().modoTeclado, 1);
        QCOMPARE(runningClock(), u"running=1"_s);
        // 59 minutes, not 60, shows that the time already used survived the OK of the key window;
        // a new game would have loaded 60:00 again.
        QCOMPARE(estado().minuto1, 59);
        // Player 1's key ends that player's move, so clock 2 takes over.
        QVERIFY(typeOnMainWindow(u"a"_s));
        QCOMPARE(runningClock(), u"running=2"_s);
    }

    // An apply with nothing typed is still a full apply: it closes the window, copies the names
    // and enables the buttons that the pause had disabled.
    void applyStartUpTexts()
    {
        pauseWithButtonsOff();
        QVERIFY(openConfiguration());
        QCOMPARE(configuration()->windowTitle(), u"Configuración"_s);
        QCOMPARE(confUi().puerto->text(), u"Botón externo "_s);
        QVERIFY(confUi().mouse->isChecked());
        QVERIFY(!confUi().usarinc->isChecked());

        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());
        QVERIFY(index()->isVisible());
        QCOMPARE(fieldTexts(), (QStringList{"0", "60", "60", "00", "00"}));
        QCOMPARE(mainUi().tiempo1->text(), u"60:00"_s);
        QCOMPARE(mainUi().tiempo2->text(), u"60:00"_s);
        QCOMPARE(mainUi().centesimas1->text(), u"00"_s);
        QCOMPARE(mainUi().centesimas2->text(), u"00"_s);
        QCOMPARE(mainUi().nombre1->text(), u"Jugador 1"_s);
        QCOMPARE(mainUi().nombre2->text(), u"Jugador 2"_s);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);
        QCOMPARE(estado().incremento, 0);
        QCOMPARE(estado().conIncremento, 0);
        QCOMPARE(estado().turno, 1); // the apply leaves turno as it was
        QVERIFY(messages.isEmpty());
    }

    // A number typed as one character gets a zero in front; anything of two or more characters
    // stays as typed. So "5" becomes "05", while " 5" and "005" are kept, though all three are
    // read as 5.
    void leadingZeros_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("minutesAfter");
        QTest::addColumn<QString>("secondsAfter");
        QTest::addColumn<int>("minuto");
        QTest::addColumn<int>("segundo");
        QTest::newRow("5 and 7") << "5" << "7" << "05" << "07" << 5 << 7;
        QTest::newRow("0 and 0") << "0" << "0" << "00" << "00" << 0 << 0;
        QTest::newRow("already two digits") << "05" << "09" << "05" << "09" << 5 << 9;
        // The main window takes the text and not the number, so this clock shows "005:00" while
        // the state holds 5 and 0.
        QTest::newRow("three digits") << "005" << "0" << "005" << "00" << 5 << 0;
        QTest::newRow("blank in front") << " 5" << "30" << " 5" << "30" << 5 << 30;
        QTest::newRow("largest") << "255" << "59" << "255" << "59" << 255 << 59;
    }
    void leadingZeros()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QString, minutesAfter);
        QFETCH(QString, secondsAfter);
        QFETCH(int, minuto);
        QFETCH(int, segundo);

        // Just player 1's fields are retyped; player 2's 60:00 serves as the control.
        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().minutos1, minutes));
        QVERIFY(retype(confUi().segundos1, seconds));
        click(confUi().aplicar);

        QVERIFY(!configuration()->isVisible());
        QCOMPARE(confUi().minutos1->text(), minutesAfter);
        QCOMPARE(confUi().segundos1->text(), secondsAfter);
        // The clock shows the texts as the apply left them.
        QCOMPARE(mainUi().tiempo1->text(), minutesAfter + u':' + secondsAfter);
        QCOMPARE(mainUi().tiempo2->text(), u"60:00"_s);
        QCOMPARE(int(estado().minuto1), minuto);
        QCOMPARE(int(estado().segundo1), segundo);
        QCOMPARE(estado().centesima1, 0);
        // The applied starting time has to match the clock, as both are loaded from the same two
        // numbers.
        QCOMPARE(int(estado().aplicado1.minutos), minuto);
        QCOMPARE(int(estado().aplicado1.segundos), segundo);
        QVERIFY(messages.isEmpty());
    }

    // Return in a field does the same as clicking OK, including the added zero: "8" is shown as
    // 60:08.
    void enterInAFieldApplies()
    {
        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().segundos2, u"8"_s));
        QTest::keyClick(confUi().segundos2, Qt::Key_Return);
        QVERIFY(!configuration()->isVisible());
        QCOMPARE(mainUi().tiempo2->text(), u"60:08"_s);
    }

    void applyCopiesNamesAndSetsButtons_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("keys") << true;
    }
    void applyCopiesNamesAndSetsButtons()
    {
        // Both rows begin with the move buttons off, one through keyboard mode and the other
        // through a pause. What the buttons do after the apply therefore depends on the input mode
        // alone: the mouse turns them on, the keys leave them off.
        QFETCH(bool, keyboard);
        if (keyboard)
            QVERIFY(assignKeys(u"a"_s, u"l"_s));
        else
            pauseWithButtonsOff();
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);

        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().nombre1, u"Ana"_s));
        QVERIFY(retype(confUi().nombre2, u"Luis Ñúñez"_s));
        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());
        QCOMPARE(mainUi().nombre1->text(), u"Ana"_s);
        QCOMPARE(mainUi().nombre2->text(), u"Luis Ñúñez"_s);
        QCOMPARE(moveButtons(), keyboard ? u"start1=off start2=off"_s : u"start1=on start2=on"_s);
        QCOMPARE(estado().modoTeclado, keyboard ? 1 : 0);
    }

    // Increments from 0 to 49 are taken. Any other integer brings a message and is replaced by 0,
    // in the field as well as in the state, but it doesn't stop the apply, unlike a time out of
    // range.
    void increment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("incremento");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("0") << "0" << 0 << "0" << QStringList{};
        QTest::newRow("49") << "49" << 49 << "49" << QStringList{};
        QTest::newRow("50") << "50" << 0 << "0" << QStringList{info(u"Introduzca incrementos menores a 50 segundos"_s)};
        QTest::newRow("120") << "120" << 0 << "0" << QStringList{info(u"Introduzca incrementos menores a 50 segundos"_s)};
        QTest::newRow("-1") << "-1" << 0 << "0" << QStringList{info(u"Introduzca incrementos de 0 segundos o más"_s)};
        QTest::newRow("-5") << "-5" << 0 << "0" << QStringList{info(u"Introduzca incrementos de 0 segundos o más"_s)};
    }
    void increment()
    {
        QFETCH(QString, text);
        QFETCH(int, incremento);
        QFETCH(QString, textAfter);
        QFETCH(QStringList, shown);

        QVERIFY(applyTimes(u"5"_s, u"0"_s, u"5"_s, u"0"_s, text));
        QCOMPARE(messages, shown);
        QCOMPARE(confUi().valor->text(), textAfter);
        QCOMPARE(int(estado().incremento), incremento);
        QCOMPARE(mainUi().tiempo1->text(), u"05:00"_s); // the apply went on

        // Ending player 1's move adds the increment to 05:00, giving 05:49 for 49 and an unchanged
        // 05:00 for a refused 50. The number is padded to two digits to match the label.
        click(mainUi().start1);
        QCOMPARE(mainUi().tiempo1->text(), u"05:%1"_s.arg(incremento, 2, 10, QChar(u'0')));
    }

    // The first column is the object name of the field, which the test uses to find it. The limits
    // are judged on the number and not on the text, so 0x3C is refused just like 60.
    void rangeRefusals_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString minutes1 = u"Los minutos del jugador 1 deben estar entre 0 y 255."_s;
        const QString minutes2 = u"Los minutos del jugador 2 deben estar entre 0 y 255."_s;
        const QString seconds1 = u"Los segundos del jugador 1 deben estar entre 0 y 59."_s;
        const QString seconds2 = u"Los segundos del jugador 2 deben estar entre 0 y 59."_s;
        QTest::newRow("minutes 1: 256") << "minutos1" << "256" << minutes1;
        QTest::newRow("minutes 1: -5") << "minutos1" << "-5" << minutes1;
        QTest::newRow("minutes 2: 300") << "minutos2" << "300" << minutes2;
        QTest::newRow("minutes 2: -1") << "minutos2" << "-1" << minutes2;
        QTest::newRow("seconds 1: 60") << "segundos1" << "60" << seconds1;
        QTest::newRow("seconds 1: hex 60") << "segundos1" << "0x3C" << seconds1;
        QTest::newRow("seconds 2: -1") << "segundos2" << "-1" << seconds2;
        QTest::newRow("seconds 2: 99") << "segundos2" << "99" << seconds2;
    }
    void rangeRefusals()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);

        // With the buttons off beforehand, an apply that got too far would show itself by turning
        // them on.
        pauseWithButtonsOff();
        QVERIFY(openConfiguration());
        // A good name and a good increment are typed along with the bad time. They must not get
        // through by themselves: an apply takes everything or nothing.
        QVERIFY(retype(confUi().nombre1, u"Ana"_s));
        click(confUi().usarinc);
        QVERIFY(retype(confUi().valor, u"9"_s));
        // findChild gives null when no field has that name, so the pointer is checked before it is
        // used.
        auto *edit = configuration()->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        QVERIFY(retype(edit, text));
        click(confUi().aplicar);

        QCOMPARE(messages, QStringList{error(message)});
        verifyNothingApplied();
        // The refused text stays in its field, selected and with the focus, so the next typing
        // replaces it.
        QCOMPARE(edit->text(), text);
        QCOMPARE(configuration()->focusWidget(), edit); // ready to be typed again
        QVERIFY(edit->hasSelectedText());

        // Once corrected, the same window applies.
        QVERIFY(retype(edit, u"1"_s));
        // The name and the increment aren't typed again; 9 and "Ana" can arrive now only because
        // the refusal left them in their fields.
        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());
        QCOMPARE(estado().incremento, 9);
        QCOMPARE(mainUi().nombre1->text(), u"Ana"_s);
    }

    void conversionErrors_data()
    {
        // valor, minutos1, minutos2, segundos1, segundos2: as typed, then
        // as the failed apply leaves them.
        QTest::addColumn<QStringList>("typed");
        // A list, because one apply can show two messages: one for the increment and then one for
        // a time.
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("minutes not a number")
            << QStringList{"0", "abc", "5", "5", "5"}
            << QStringList{error(u"'abc' is not a valid integer value."_s)}
            << QStringList{"0", "abc", "5", "5", "5"};
        // Fields are handled one by one in reading order. The first three have received their
        // zeros by the time the empty one fails, and those zeros are not taken back.
        QTest::newRow("empty seconds, after zeros were added")
            << QStringList{"0", "5", "7", "1", ""}
            << QStringList{error(u"'' is not a valid integer value."_s)}
            << QStringList{"0", "05", "07", "01", ""};
        // The increment is read first, so its failure stops the apply before any time field is
        // touched and the "5" texts get no zero.
        QTest::newRow("increment not a number")
            << QStringList{"3x", "5", "5", "5", "5"}
            << QStringList{error(u"'3x' is not a valid integer value."_s)}
            << QStringList{"3x", "5", "5", "5", "5"};
        // 60 is set back to 0 and reading goes on; minutes 1 becomes "05", then "1.5" fails and
        // both seconds stay "5". The increment's reset stays in its field although the apply
        // failed.
        QTest::newRow("increment reset, then minutes not a number")
            << QStringList{"60", "5", "1.5", "5", "5"}
            << QStringList{info(u"Introduzca incrementos menores a 50 segundos"_s),
                           error(u"'1.5' is not a valid integer value."_s)}
            << QStringList{"0", "05", "1.5", "5", "5"};
    }
    void conversionErrors()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, after);

        pauseWithButtonsOff();
        QVERIFY(openConfiguration());
        // A valid name that must not reach the main window while another field is unreadable.
        QVERIFY(retype(confUi().nombre2, u"Luis"_s));
        retypeFields(typed);
        // Without this check a failed retype would be followed by an apply of the wrong texts and
        // a trail of misleading failures.
        if (QTest::currentTestFailed())
            return;
        click(confUi().aplicar);

        QCOMPARE(messages, shown);
        QCOMPARE(fieldTexts(), after);
        verifyNothingApplied();
        QCOMPARE(mainUi().nombre2->text(), u" JUGADOR 2 "_s);
    }

    // Three ways of leaving without OK, all expected to behave alike.
    void cancelKeepsTypedTexts_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("window closed") << "close";
    }
    void cancelKeepsTypedTexts()
    {
        QFETCH(QString, how);
        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().minutos1, u"7"_s));
        // Leaving the window reads no field, so even a text that is no number brings no message.
        QVERIFY(retype(confUi().segundos2, u"abc"_s));
        QVERIFY(retype(confUi().nombre1, u"Ana"_s));
        if (how == u"Cancel")
            click(confUi().cancelar);
        else if (how == u"Escape")
            QTest::keyClick(confUi().minutos1, Qt::Key_Escape);
        else
            configuration()->close();

        QVERIFY(!configuration()->isVisible());
        QVERIFY(index()->isVisible());
        QVERIFY(messages.isEmpty());
        QCOMPARE(mainUi().tiempo1->text(), u"60:00"_s);
        QCOMPARE(mainUi().tiempo2->text(), u"60:00"_s);
        QCOMPARE(mainUi().nombre1->text(), u" JUGADOR 1 "_s);
        QCOMPARE(clockText(estado(), 1), u"60:00"_s);

        // Opening the window again doesn't reload the fields from the clock state: the abandoned
        // texts are still there, the unreadable one included, and the next OK would read them.
        QVERIFY(openConfiguration());
        QCOMPARE(confUi().minutos1->text(), u"7"_s);
        QCOMPARE(confUi().segundos2->text(), u"abc"_s);
        QCOMPARE(confUi().nombre1->text(), u"Ana"_s);
    }

    // The switch and its value take effect at different times: the switch on the click itself, the
    // value only with OK. After OK the move gives 60:00 + 7 = 60:07; after Cancel increments are
    // on but still 0, giving 60:00.
    void usarIncrementoActsAtOnce_data()
    {
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QString>("afterMove");
        QTest::newRow("OK") << true << "60:07";
        QTest::newRow("Cancel") << false << "60:00"; // increments on, with the previous increment 0
    }
    void usarIncrementoActsAtOnce()
    {
        QFETCH(bool, apply);
        QFETCH(QString, afterMove);

        QVERIFY(openConfiguration());
        click(confUi().usarinc);
        // Already 1 with the window still open, before either button is pressed.
        QCOMPARE(estado().conIncremento, 1);
        QVERIFY(confUi().valor->isEnabled());
        QVERIFY(retype(confUi().valor, u"7"_s));
        click(apply ? confUi().aplicar : confUi().cancelar);
        QVERIFY(!configuration()->isVisible());
        // Cancel doesn't take the switch back.
        QCOMPARE(estado().conIncremento, 1);
        QCOMPARE(estado().incremento, apply ? 7 : 0);

        click(mainUi().start1);
        QCOMPARE(mainUi().tiempo1->text(), afterMove);

        QVERIFY(openConfiguration());
        // Switching off also survives Cancel. In the OK row the increment is still 7 at this
        // point, so player 2's unchanged 60:00 shows that the switch alone holds it back.
        click(confUi().usarinc);
        QVERIFY(!confUi().usarinc->isChecked());
        QCOMPARE(estado().conIncremento, 0);
        QVERIFY(!confUi().valor->isEnabled());
        click(confUi().cancelar);
        click(mainUi().start2);
        QCOMPARE(mainUi().tiempo2->text(), u"60:00"_s);
    }

    // The mode in use before the choice has to outlive a cancelled external button window, so both
    // modes are tried.
    void externalButton_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("after the mouse") << false;
        QTest::newRow("after the keys") << true;
    }
    void externalButton()
    {
        QFETCH(bool, keyboard);
        if (keyboard)
            QVERIFY(assignKeys(u"a"_s, u"l"_s));
        QVERIFY(openConfiguration());
        click(confUi().puerto);
        // It opens the "Botón externo" window (tst_externalbuttons); the mode
        // changes only with that window's OK.
        QVERIFY(messages.isEmpty());
        QVERIFY(externalWindow()->isVisible());
        click(externalWindow()->ui.cancelar);
        // The choice stays marked although its window was cancelled, so the marked choice and the
        // mode in use now differ.
        QVERIFY(confUi().puerto->isChecked());
        QVERIFY(!confUi().mouse->isChecked());
        QVERIFY(!confUi().tecladoss->isChecked());
        QVERIFY(!keyWindow()->isVisible());
        QCOMPARE(estado().modoTeclado, keyboard ? 1 : 0);
        QCOMPARE(moveButtons(), keyboard ? u"start1=off start2=off"_s : u"start1=on start2=on"_s);

        // The apply sets the buttons by the mode in the clock state and not by the marked choice:
        // start1 is enabled after the mouse and disabled after the keys.
        click(confUi().aplicar);
        QCOMPARE(mainUi().start1->isEnabled(), !keyboard);
        QCOMPARE(estado().modoTeclado, keyboard ? 1 : 0);
    }

    void mouseChoice()
    {
        // Choosing the mouse while it is chosen already does nothing.
        pauseWithButtonsOff();
        QVERIFY(openConfiguration());
        click(confUi().mouse);
        QVERIFY(confUi().mouse->isChecked());
        // The pause had disabled the button, and a repeated choice that acted would have enabled
        // it.
        QVERIFY(!mainUi().start1->isEnabled());
        click(confUi().cancelar);

        QVERIFY(assignKeys(u"a"_s, u"l"_s));
        QVERIFY(openConfiguration());
        // Changing from the keys to the mouse acts on the click: the mode and the buttons change
        // while the configuration window is still open, and the Cancel below doesn't undo them.
        click(confUi().mouse);
        QVERIFY(confUi().mouse->isChecked());
        QCOMPARE(estado().modoTeclado, 0);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);
        QVERIFY(configuration()->isVisible());
        click(confUi().cancelar);

        // The keys stay assigned and still work, beside the buttons.
        QCOMPARE(estado().teclaJugador1, u'a');
        QCOMPARE(estado().teclaJugador2, u'l');
        // Player 1's key hands the turn to player 2, then player 2's button hands it back, so both
        // kinds of input act on the same game.
        QVERIFY(typeOnMainWindow(u"a"_s));
        QCOMPARE(estado().turno, 2);
        QVERIFY(running(2));
        click(mainUi().start2);
        QCOMPARE(estado().turno, 1);
        QVERIFY(running(1));
    }

    void keyboardChoice()
    {
        QVERIFY(openConfiguration());
        click(confUi().tecladoss);
        QVERIFY(confUi().tecladoss->isChecked());
        QVERIFY(keyWindow()->isVisible());
        QVERIFY(configuration()->isVisible());
        // Keyboard mode begins only with the key window's OK.
        QCOMPARE(estado().modoTeclado, 0);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);

        // Accepted without typing any key, so the key window's OK is enough to enter keyboard
        // mode.
        click(keysUi().BitBtn1);
        QVERIFY(!keyWindow()->isVisible());
        QCOMPARE(estado().modoTeclado, 1);

        // Choosing it again while chosen does not reopen the key window.
        click(confUi().tecladoss);
        QVERIFY(!keyWindow()->isVisible());
        // Going through the mouse makes the keyboard a new choice again, and the key window opens
        // once more.
        click(confUi().mouse);
        click(confUi().tecladoss);
        QVERIFY(keyWindow()->isVisible());
        QVERIFY(messages.isEmpty());
    }
};

// These tests show real widgets, so they need the full GUI application that this macro creates.
QTEST_MAIN(TestConfiguration)
#include "tst_configuration.moc"
