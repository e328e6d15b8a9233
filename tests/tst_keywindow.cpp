// SPDX-License-Identifier: GPL-3.0-or-later
// The key assignment window: typing a player's key, the keys that assign
// nothing, a key the other player has, the names it shows, and the ways of
// leaving it, which all switch to keyboard mode.
#include "windowtestfixture.h"

#include <QClipboard>
#include <QInputMethodEvent>

using namespace Qt::StringLiterals;

// Every test starts with the key window open over the configuration, types into its two fields and
// compares three things: what a field shows, the key the state holds for that player, and the
// input mode. Typing changes only the first two; leaving the window changes the mode.
class TestKeyWindow : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    QLineEdit *field(int n) const { return n == 1 ? keysUi().tecla1 : keysUi().tecla2; }
    // One UTF-16 code unit, with 0 meaning that no key is assigned.
    char16_t key(int n) const { return n == 1 ? estado().teclaJugador1 : estado().teclaJugador2; }

private Q_SLOTS:
    // The key window is reached as a user reaches it, by choosing the keyboard in the
    // configuration. Each window is waited for until exposed, before keys are sent to it.
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
        QVERIFY(openConfiguration());
        click(confUi().tecladoss);
        QVERIFY(keyWindow()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(keyWindow()));
    }
    void cleanup() { tearDownWindows(); }

    void opensEmpty()
    {
        QCOMPARE(keyWindow()->windowTitle(), u"Teclas"_s);
        QCOMPARE(field(1)->text(), QString());
        QCOMPARE(field(2)->text(), QString());
        QCOMPARE(key(1), u'\0');
        QCOMPARE(key(2), u'\0');
        // Opening the window does not switch the mode yet.
        QCOMPARE(estado().modoTeclado, 0);
    }

    void typingAssigns_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("assigned");
        QTest::newRow("letter") << 1 << "a" << "a";
        QTest::newRow("digit") << 2 << "7" << "7";
        QTest::newRow("blank") << 1 << " " << " ";
        QTest::newRow("capital") << 2 << "Q" << "Q";
        QTest::newRow("punctuation") << 1 << "." << ".";
        QTest::newRow("Spanish letter") << 2 << "ñ" << "ñ";
        // The euro sign is U+20AC, so a key cut down to 8 bits would come back as another
        // character; ñ, U+00F1, still fits in 8 bits.
        QTest::newRow("beyond 8 bits") << 1 << "€" << "€";
        // The field holds one character and the last one typed wins: "ab" ends as "b", not as "ab"
        // or "a".
        QTest::newRow("a second key replaces the first") << 1 << "ab" << "b";
        QTest::newRow("three keys") << 2 << "xyz" << "z";
    }
    void typingAssigns()
    {
        QFETCH(int, player);
        QFETCH(QString, typed);
        QFETCH(QString, assigned);
        // 3 - player gives the other player: 1 becomes 2 and 2 becomes 1.
        const int other = 3 - player;

        typeText(field(player), typed);
        QCOMPARE(field(player)->text(), assigned);
        QCOMPARE(key(player), assigned.at(0).unicode());
        // The other player's field and key must stay untouched, which would show up two fields
        // wired to the same key.
        QCOMPARE(field(other)->text(), QString());
        QCOMPARE(key(other), u'\0');
        // Typing assigns; only OK switches the mode.
        QVERIFY(keyWindow()->isVisible());
        QCOMPARE(estado().modoTeclado, 0);
        // The move button still works, as the mode has not changed; leavingIsOk() finds both
        // buttons off.
        QVERIFY(mainUi().start1->isEnabled());
    }

    void nonCharacterKeysAssignNothing_data()
    {
        QTest::addColumn<int>("player");
        QTest::addColumn<Qt::Key>("pressed");
        QTest::newRow("left arrow") << 1 << Qt::Key_Left;
        QTest::newRow("right arrow") << 2 << Qt::Key_Right;
        QTest::newRow("up arrow") << 1 << Qt::Key_Up;
        QTest::newRow("down arrow") << 2 << Qt::Key_Down;
        QTest::newRow("F1") << 1 << Qt::Key_F1;
        QTest::newRow("F12") << 2 << Qt::Key_F12;
        QTest::newRow("Home") << 1 << Qt::Key_Home;
        QTest::newRow("Shift") << 2 << Qt::Key_Shift;
        QTest::newRow("Tab") << 1 << Qt::Key_Tab;
    }
    void nonCharacterKeysAssignNothing()
    {
        QFETCH(int, player);
        QFETCH(Qt::Key, pressed);

        // A key is assigned first, so that a key press which clears or replaces it is noticed. On
        // an empty field, clearing would go unseen.
        typeText(field(player), u"k"_s);
        QTest::keyClick(field(player), pressed);
        QCOMPARE(field(player)->text(), u"k"_s);
        QCOMPARE(key(player), u'k');
        QCOMPARE(key(3 - player), u'\0');
        QVERIFY(keyWindow()->isVisible());
        QCOMPARE(estado().modoTeclado, 0);
    }

    // Whatever is done in a field, it shows the key that is assigned (and
    // nothing while none is): editing keys, the clipboard and characters
    // composed from an accent typed before its letter.
    void fieldShowsTheAssignedKey_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("how");
        QTest::newRow("Backspace") << "k" << "Backspace";
        QTest::newRow("Delete") << "k" << "Delete";
        QTest::newRow("cut") << "k" << "cut";
        QTest::newRow("paste over a key") << "k" << "paste";
        QTest::newRow("paste into the empty field") << "" << "paste";
        QTest::newRow("accent and letter over a key") << "k" << "compose";
        QTest::newRow("accent and letter into the empty field") << "" << "compose";
    }
    void fieldShowsTheAssignedKey()
    {
        QFETCH(QString, first);
        QFETCH(QString, how);
        QLineEdit *const edit = field(1);
        keyWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(keyWindow()));
        edit->setFocus();
        typeText(edit, first);

        // With Ctrl held, a letter arrives with a control character as its text, numbered by its
        // place in the alphabet: A is 0x01, V is 0x16 and X is 0x18. Sending that text also checks
        // that it is not taken for a player's key.
        const auto control = [edit](Qt::Key key, char16_t text) {
            QTest::sendKeyEvent(QTest::Click, edit, key, QString(QChar(text)), Qt::ControlModifier);
        };
        if (how == u"Backspace") {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (how == u"Delete") {
            // After typing, the cursor stands behind the character, and Delete removes what
            // follows the cursor, so it has to go to the start first.
            QTest::keyClick(edit, Qt::Key_Home);
            QTest::keyClick(edit, Qt::Key_Delete);
        } else if (how == u"cut") {
            // Cutting takes only the selection, so everything is selected first.
            control(Qt::Key_A, 0x01);
            control(Qt::Key_X, 0x18);
        } else if (how == u"paste") {
            // The test fills the clipboard itself, so the result does not depend on what the
            // desktop had there.
            QGuiApplication::clipboard()->setText(u"x"_s);
            control(Qt::Key_V, 0x16);
        } else {
            // An accent, then its letter, as the platform delivers them: to a
            // field that takes input methods as one composed character, else
            // as two key presses (the accent's with no text).
            QInputMethodQueryEvent query(Qt::ImEnabled);
            // sendEvent() returns after the field has handled the query, so the answer can be read
            // at once.
            QCoreApplication::sendEvent(edit, &query);
            if (query.value(Qt::ImEnabled).toBool()) {
                QInputMethodEvent commit;
                commit.setCommitString(u"á"_s);
                QCoreApplication::sendEvent(edit, &commit);
            } else {
                QTest::keyClick(edit, Qt::Key_Dead_Acute);
                typeText(edit, u"a"_s);
            }
        }

        // The expected text is built from the assigned key and not from the row, so an edit may be
        // taken or refused as long as both agree. After pasting "x" over "k", "x" with key x
        // passes and so does "k" with key k, but "x" with key k fails.
        const QString shown = key(1) == 0 ? QString() : QString(QChar(key(1)));
        QCOMPARE(edit->text(), shown);
    }

    void leavingIsOk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Enter in player 1's field") << "Enter 1";
        QTest::newRow("keypad Enter in player 2's field") << "Enter 2";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("window closed") << "close";
    }
    void leavingIsOk()
    {
        QFETCH(QString, how);
        typeText(field(1), u"a"_s);
        typeText(field(2), u"l"_s);

        // Each way out starts from the same two keys and must end in the same state. Return and
        // keypad Enter are different keys in Qt, so each has its own row, and they are pressed in
        // different players' fields.
        if (how == u"OK")
            click(keysUi().BitBtn1);
        else if (how == u"Enter 1")
            QTest::keyClick(field(1), Qt::Key_Return);
        else if (how == u"Enter 2")
            QTest::keyClick(field(2), Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == u"Escape")
            QTest::keyClick(field(2), Qt::Key_Escape);
        else
            QVERIFY(keyWindow()->close());

        QVERIFY(!keyWindow()->isVisible());
        // Even Escape and closing the window count as OK: the mode becomes 1 and no typed key is
        // dropped.
        QCOMPARE(estado().modoTeclado, 1);
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);
        // The keys and their fields are as typed; the configuration stays open.
        QCOMPARE(key(1), u'a');
        QCOMPARE(key(2), u'l');
        QCOMPARE(field(1)->text(), u"a"_s);
        QCOMPARE(field(2)->text(), u"l"_s);
        QVERIFY(configuration()->isVisible());
        QVERIFY(confUi().tecladoss->isChecked());
        QVERIFY(messages.isEmpty());
    }

    void keysStayBetweenOpenings()
    {
        typeText(field(1), u"z"_s);
        typeText(field(2), u"m"_s);
        click(keysUi().BitBtn1);

        // Going to the mouse and back to the keyboard opens the key window a second time; the keys
        // must have survived the change of mode.
        click(confUi().mouse);
        click(confUi().tecladoss);
        QVERIFY(keyWindow()->isVisible());
        QCOMPARE(field(1)->text(), u"z"_s);
        QCOMPARE(field(2)->text(), u"m"_s);
        // Replacing one key after reopening leaves the other as it was: m becomes n, z stays.
        typeText(field(2), u"n"_s);
        QCOMPARE(key(1), u'z');
        QCOMPARE(key(2), u'n');
    }

    // A key the other player has already is refused, with a message that
    // names the key and both players; the assignment stays as it was. Keys
    // are the same as the clock compares them: regardless of case.
    void keyOfTheOtherPlayerIsRefused_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("firstKey");
        QTest::addColumn<QString>("secondKey");
        QTest::addColumn<QString>("message");
        QTest::newRow("same letter, player 2 second")
            << 1 << "k" << "k" << "La tecla k ya es la de Jugador 1. Elija otra tecla para Jugador 2.";
        // The message quotes the key as it was just typed, K, although the other player's key was
        // entered as k.
        QTest::newRow("other case, player 1 second")
            << 2 << "k" << "K" << "La tecla K ya es la de Jugador 2. Elija otra tecla para Jugador 1.";
        QTest::newRow("blank") << 1 << " " << " " << "La tecla Espacio ya es la de Jugador 1. Elija otra tecla para Jugador 2.";
    }
    void keyOfTheOtherPlayerIsRefused()
    {
        QFETCH(int, first);
        QFETCH(QString, firstKey);
        QFETCH(QString, secondKey);
        QFETCH(QString, message);
        const int second = 3 - first;
        // The second player gets z beforehand, so a refusal has a key to go back to. Had the field
        // been empty, restoring the old key and merely clearing the field would look the same.
        typeText(field(second), u"z"_s);
        typeText(field(first), firstKey);
        // Two different keys raise no message, so the one checked below comes from the clash
        // alone.
        QVERIFY(messages.isEmpty());
        typeText(field(second), secondKey);
        QCOMPARE(messages, QStringList{info(message)});
        QCOMPARE(field(second)->text(), u"z"_s);
        QCOMPARE(key(second), u'z');
        QCOMPARE(key(first), firstKey.at(0).unicode());
        // Another key is taken.
        typeText(field(second), u"m"_s);
        // A refusal does not block the field: the next free key is taken, and the count of 1 shows
        // that it raised no further message.
        QCOMPARE(key(second), u'm');
        QCOMPARE(messages.size(), 1);
    }

    // The window names the players as the configuration has them, and a
    // player without a name by number.
    void namesThePlayers()
    {
        // The window is put away while the names are edited, then opened again, since the labels
        // are checked on an opening that follows the change.
        keyWindow()->hide();
        QVERIFY(retype(confUi().nombre1, u"Luis"_s));
        confUi().nombre2->clear();
        click(confUi().mouse);
        click(confUi().tecladoss);
        QVERIFY(keyWindow()->isVisible());
        QCOMPARE(keysUi().Label1->text(), u"Luis"_s);
        QCOMPARE(keysUi().Label2->text(), u"Jugador 2"_s);
        typeText(field(1), u"q"_s);
        // Q clashes with q, and the message has to use both kinds of name: "Luis" as entered and
        // "Jugador 2" for the cleared one.
        typeText(field(2), u"Q"_s);
        QCOMPARE(messages, QStringList{info(u"La tecla Q ya es la de Luis. Elija otra tecla para Jugador 2."_s)});
    }

    // Each key is named under its field: a blank is "Espacio".
    void namesTheKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::newRow("blank") << " " << "Espacio";
        QTest::newRow("letter") << "a" << "a";
        QTest::newRow("Spanish letter") << "ñ" << "ñ";
    }
    void namesTheKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QCOMPARE(keysUi().nombreTecla1->text(), QString());
        typeText(field(1), typed);
        QCOMPARE(keysUi().nombreTecla1->text(), caption);
        // Player 2 gets the blank unless player 1 already has it, as the same key would be
        // refused. Typed "a" leads to "Espacio" here, and a typed blank leads to "b".
        typeText(field(2), typed == u" "_s ? u"b"_s : u" "_s);
        QCOMPARE(keysUi().nombreTecla2->text(), typed == u" "_s ? u"b"_s : u"Espacio"_s);
    }
};

QTEST_MAIN(TestKeyWindow)
#include "tst_keywindow.moc"
