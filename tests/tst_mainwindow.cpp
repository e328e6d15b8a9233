// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as the players drive it: its start-up state, a
// whole game with increments, pause and resume, the configuration held open
// during a game, the players' keys, the flag fall and the about window.
#include "timetext.h"
#include "windowtestfixture.h"

#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// The menu as "item", "item > subitem", ... in the order shown.
QStringList menuTree(const QList<QAction *> &actions, const QString &prefix = {})
{
    // The walk goes depth first, each entry before those of its submenu, and the prefix grows by
    // one "name > " per level. Separators carry nothing to compare and are left out.
    QStringList items;
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        items << prefix + action->text();
        if (auto *submenu = action->menu<QMenu *>())
            items << menuTree(submenu->actions(), prefix + action->text() + u" > "_s);
    }
    return items;
}

struct Counters
{
    // Plain ints, although the clock state keeps its counters in smaller types, so that they
    // compare and print as numbers.
    int minutes, seconds, hundredths;
    friend bool operator==(const Counters &a, const Counters &b)
    {
        return a.minutes == b.minutes && a.seconds == b.seconds && a.hundredths == b.hundredths;
    }
};

// QCOMPARE finds this overload through its argument's namespace and prints the result on a
// mismatch, for example "4:59.50". Qt Test frees the string with delete[], hence qstrdup.
char *toString(const Counters &c)
{
    return qstrdup(QByteArray::number(c.minutes) + ':' + QByteArray::number(c.seconds) + '.'
                   + QByteArray::number(c.hundredths));
}

} // namespace

// Players' actions go in through the real widgets, while most clock time is supplied by tickN,
// which counts hundredths instead of waiting for them. The outcome is then read in three places
// that can disagree: the labels, the counters in estado() and the collected messages. Many tests
// end by asking for no messages, so a step that expects one has to compare and clear it first.
class TestMainWindow : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    Counters counters(int n) const
    {
        const ClockState &s = estado();
        return n == 1 ? Counters{s.minuto1, s.segundo1, s.centesima1}
                      : Counters{s.minuto2, s.segundo2, s.centesima2};
    }
    // This is the label as shown, which can differ in form from the counters:
    // keyPathRefreshesTheClocks meets "005:00" where the counters hold 5 and 0.
    QString tiempo(int n) const { return (n == 1 ? mainUi().tiempo1 : mainUi().tiempo2)->text(); }
    QString centesimas(int n) const { return (n == 1 ? mainUi().centesimas1 : mainUi().centesimas2)->text(); }
    QColor bandera(int n) const { return (n == 1 ? mainUi().bandera1 : mainUi().bandera2)->brushColor(); }
    // The moving player's own button; pressing it starts the other player's clock.
    QPushButton *start(int n) const { return n == 1 ? mainUi().start1 : mainUi().start2; }

private Q_SLOTS:
    // Qt Test calls this before every test function and every data row, so each begins with fresh
    // windows at their start-up state.
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    // This runs after a failed test as well, so windows do not stay behind for the next one.
    void cleanup() { tearDownWindows(); }

    void startUp()
    {
        QCOMPARE(index()->windowTitle(), u"Tavorin"_s);
        QVERIFY(index()->isVisible());
        QVERIFY(!configuration()->isVisible());
        QVERIFY(!keyWindow()->isVisible());
        QVERIFY(!about()->isVisible());

        for (int n : {1, 2}) {
            QCOMPARE(tiempo(n), u"60:00"_s);
            QCOMPARE(centesimas(n), u"00"_s);
            QCOMPARE(bandera(n), kLime);
            QCOMPARE(counters(n), (Counters{60, 0, 0}));
        }
        QCOMPARE(runningClock(), u"running=none"_s);
        // Both buttons take a press because either player may start the game.
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);
        QCOMPARE(mainUi().nombre1->text(), u" JUGADOR 1 "_s);
        QCOMPARE(mainUi().nombre2->text(), u" JUGADOR 2 "_s);
        // An interval of 10 ms makes one tick one hundredth of a second, the unit all the tick
        // counts below rely on.
        QCOMPARE(index()->timer1->interval(), 10);
        QCOMPARE(index()->timer2->interval(), 10);

        // 0 means that nobody has pressed yet. Afterwards turno holds the number of the player
        // whose clock runs or is held.
        QCOMPARE(estado().turno, 0);
        QCOMPARE(estado().modoTeclado, 0);
        QCOMPARE(estado().conIncremento, 0);
        QCOMPARE(estado().incremento, 0);
        // The null character is the value of a key not yet assigned.
        QCOMPARE(estado().teclaJugador1, u'\0');
        QCOMPARE(estado().teclaJugador2, u'\0');

        // The list is compared whole and in order, so an entry that is added, moved or renamed in
        // the menu has to be changed here at the same place, submenu entries directly after their
        // parent.
        const QStringList menu{
            u"&Opciones"_s,
            u"&Opciones > Configuración"_s,
            u"&Opciones > Partida"_s,
            u"&Opciones > Partida > Pausa"_s,
            u"&Opciones > Partida > reanudar"_s,
            u"&Opciones > Partida > Deshacer jugada"_s,
            u"&Opciones > Partida > Ajustar tiempos…"_s,
            u"&Opciones > Partida > Registro de la partida…"_s,
            u"&Opciones > Controles habituales"_s,
            u"&Opciones > Controles habituales > Bala 1+0"_s,
            u"&Opciones > Controles habituales > Relámpago 3+2"_s,
            u"&Opciones > Controles habituales > Relámpago 5+3"_s,
            u"&Opciones > Controles habituales > Rápidas 10+5"_s,
            u"&Opciones > Controles habituales > Rápidas 15+10"_s,
            u"&Opciones > Controles habituales > Clásicas 90/40 + 30, +30 s"_s,
            u"&Opciones > Controles habituales > Armagedón 5 contra 4"_s,
            u"&Opciones > Controles habituales > Relámpago 5, Bronstein 3 s"_s,
            u"&Opciones > Controles habituales > Rápidas 25, retardo simple 5 s"_s,
            u"&Opciones > Controles habituales > Go: 30 min + byo-yomi 5×30 s"_s,
            u"&Opciones > Controles habituales > Go: 20 min + canadiense 25 jugadas en 5 min"_s,
            u"&Opciones > Controles habituales > Reloj de arena 1 min"_s,
            u"&Opciones > Controles habituales > Sin límite (cuenta hacia arriba)"_s,
            u"&Opciones > Controles habituales > Go: 10 min + 15 s, tope 10 min"_s,
            u"&Opciones > Controles habituales > Guardar como control habitual…"_s,
            u"&Opciones > Controles habituales > Borrar un control propio…"_s,
            u"&Opciones > Controles habituales > Última configuración"_s,
            u"&Opciones > Controles habituales > Empezar con la última configuración"_s,
            u"&Opciones > Sonido"_s,
            u"&Opciones > Pantalla completa (F11)"_s,
            u"&Opciones > Salir"_s,
            u"&Opciones > Voz"_s,
            u"&Opciones > Voz > Tiempo del jugador 1"_s,
            u"&Opciones > Voz > Tiempo del jugador 2"_s,
            u"&Opciones > Voz > Estado de la partida"_s,
            u"&Opciones > Voz > Callar la voz"_s,
            u"&Opciones > Voz > Voz…"_s,
            u"&Opciones > Mantener la pantalla encendida"_s,
            u"&Opciones > Sonidos"_s,
            u"&Opciones > Sonidos > Caída de la bandera"_s,
            u"&Opciones > Sonidos > Aviso de poco tiempo"_s,
            u"&Opciones > Sonidos > Últimos segundos"_s,
            u"&Opciones > Sonidos > Periodo agotado"_s,
            u"&Opciones > Sonidos > Clic en cada pulsación"_s,
            u"&Opciones > Emisión en directo…"_s,
            u"&Opciones > Teclas…"_s,
            u"&Opciones > Centésimas"_s,
            u"&Opciones > Centésimas > Siempre"_s,
            u"&Opciones > Centésimas > Con menos de 20 s"_s,
            u"&Opciones > Centésimas > Nunca"_s,
            u"Acerca de.."_s,
        };
        QCOMPARE(menuTree(mainUi().MainMenu1->actions()), menu);
        QVERIFY(messages.isEmpty());
    }

    // Configuration with increments, then moves and ticks on both sides.
    void roadOfOneGame()
    {
        mainUi().Configuracin1->trigger();
        // The notice comes although no clock is running yet.
        QCOMPARE(messages, QStringList{info(u"La partida será pausada"_s)});
        QVERIFY(configuration()->isVisible());
        // Cleared so that the check at the end of the test covers the game alone.
        messages.clear();

        QVERIFY(retype(confUi().minutos1, u"5"_s));
        QVERIFY(retype(confUi().minutos2, u"5"_s));
        // The increment's value can be typed once its box is ticked, so the click has to come
        // before the retype.
        QVERIFY(!confUi().valor->isEnabled());
        click(confUi().usarinc);
        QVERIFY(confUi().usarinc->isChecked());
        QVERIFY(confUi().valor->isEnabled());
        QVERIFY(retype(confUi().valor, u"3"_s));
        click(confUi().aplicar);

        QVERIFY(!configuration()->isVisible());
        // Applying rewrites the fields with two digits, so the "5" typed above reads "05" when the
        // window is next opened.
        QCOMPARE(confUi().minutos1->text(), u"05"_s);
        QCOMPARE(confUi().segundos1->text(), u"00"_s);
        for (int n : {1, 2}) {
            QCOMPARE(tiempo(n), u"05:00"_s);
            QCOMPARE(centesimas(n), u"00"_s);
            QCOMPARE(counters(n), (Counters{5, 0, 0}));
        }
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);
        QCOMPARE(estado().incremento, 3);
        QCOMPARE(estado().conIncremento, 1);

        // Player 2 moves first: player 2 gets the increment, player 1's clock runs.
        click(mainUi().start2);
        QCOMPARE(tiempo(2), u"05:03"_s);
        QCOMPARE(tiempo(1), u"05:00"_s);
        QCOMPARE(runningClock(), u"running=1"_s);
        QCOMPARE(bandera(1), kRed);
        QCOMPARE(bandera(2), kLime);
        QCOMPARE(estado().turno, 1);
        // Only the button of the player whose clock runs stays on; a press by the other would be
        // no move.
        QCOMPARE(moveButtons(), u"start1=on start2=off"_s);

        // From .00 the first tick borrows a second; a second lasts 100 ticks.
        tickN(1, 1);
        QCOMPARE(tiempo(1), u"04:59"_s);
        QCOMPARE(centesimas(1), u"99"_s);
        tickN(1, 99);
        QCOMPARE(tiempo(1), u"04:59"_s);
        QCOMPARE(centesimas(1), u"00"_s);
        // From 4:59.00 another 2.50 s leave 4:56.50.
        tickN(1, 250);
        QCOMPARE(tiempo(1), u"04:56"_s);
        QCOMPARE(centesimas(1), u"50"_s);
        QCOMPARE(tiempo(2), u"05:03"_s);

        // Player 1 moves: 3 seconds more, the hundredths stay.
        click(mainUi().start1);
        QCOMPARE(tiempo(1), u"04:59"_s);
        QCOMPARE(centesimas(1), u"50"_s);
        QCOMPARE(counters(1), (Counters{4, 59, 50}));
        QCOMPARE(runningClock(), u"running=2"_s);
        QCOMPARE(bandera(1), kLime);
        QCOMPARE(bandera(2), kRed);
        QCOMPARE(estado().turno, 2);
        QCOMPARE(moveButtons(), u"start1=off start2=on"_s);

        tickN(2, 1);
        QCOMPARE(tiempo(2), u"05:02"_s);
        QCOMPARE(centesimas(2), u"99"_s);

        // Player 2 moves again, the increment carrying across a minute.
        tickN(2, 300);
        QCOMPARE(tiempo(2), u"04:59"_s);
        click(mainUi().start2);
        QCOMPARE(counters(2), (Counters{5, 2, 99}));
        QCOMPARE(tiempo(2), u"05:02"_s);
        QCOMPARE(runningClock(), u"running=1"_s);
        QCOMPARE(estado().turno, 1);

        QVERIFY(messages.isEmpty());
    }

    void incrementStopsAtTheLargestTime()
    {
        // 255:58 plus 3 s would be 256:01, beyond the largest time, so the clock stops at 255:59.
        // Player 2's 254:59 shows the ordinary carry just below that limit, to 255:02.
        QVERIFY(applyTimes(u"255"_s, u"58"_s, u"254"_s, u"59"_s, u"3"_s));
        click(mainUi().start1);
        QCOMPARE(tiempo(1), u"255:59"_s);
        QCOMPARE(counters(1), (Counters{255, 59, 0}));
        click(mainUi().start2);
        QCOMPARE(tiempo(2), u"255:02"_s);
        QCOMPARE(counters(2), (Counters{255, 2, 0}));
    }

    void pauseAndResume_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<int>("mover");
        QTest::newRow("mouse, player 2 moved") << false << 2;
        QTest::newRow("mouse, player 1 moved") << false << 1;
        QTest::newRow("keys, player 2 moved") << true << 2;
        QTest::newRow("keys, player 1 moved") << true << 1;
    }
    void pauseAndResume()
    {
        QFETCH(bool, keyboard);
        QFETCH(int, mover);
        // 3 minus a player's number is the other player: 1 becomes 2 and 2 becomes 1.
        const int runner = 3 - mover;
        // Assigning keys switches the buttons off, so in these rows the first move has to be
        // typed.
        if (keyboard) {
            QVERIFY(assignKeys(u"a"_s, u"l"_s));
            QVERIFY(typeOnMainWindow(mover == 1 ? u"a"_s : u"l"_s));
        } else {
            click(start(mover));
        }
        QVERIFY(running(runner));
        tickN(runner, 30);

        mainUi().Pausa2->trigger();
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);
        // Thirty ticks from 60:00.00 leave 59:59.70. The same value is expected after resuming, so
        // neither step may cost or give time.
        QCOMPARE(counters(runner), (Counters{59, 59, 70}));

        mainUi().reanudar1->trigger();
        QCOMPARE(runningClock(), u"running=%1"_s.arg(runner));
        QCOMPARE(estado().turno, runner);
        // In either input mode the running clock's button works again after
        // resuming; the other player's, whose press would be no move, is off.
        QCOMPARE(moveButtons(), runner == 1 ? u"start1=on start2=off"_s : u"start1=off start2=on"_s);
        QCOMPARE(counters(runner), (Counters{59, 59, 70}));

        // A click on the other player's button does nothing.
        click(start(mover));
        QCOMPARE(runningClock(), u"running=%1"_s.arg(runner));
        QCOMPARE(estado().turno, runner);
        QVERIFY(messages.isEmpty());
    }

    void resumeBeforeAnyMoveDoesNothing()
    {
        // The handlers are called directly, so they have to refuse by themselves and cannot lean
        // on a disabled menu entry.
        index()->reanudar1Click();
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);

        // "Pausa" before the first press leaves the game startable.
        index()->Pausa2Click();
        index()->reanudar1Click();
        QCOMPARE(estado().turno, 0);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);
        QVERIFY(messages.isEmpty());
    }

    void configurationHoldsTheGame()
    {
        click(mainUi().start2);
        QVERIFY(running(1));
        tickN(1, 5);

        // It starts as true so that the check below also fails if no message ever calls the hook.
        bool runningAtMessage = true;
        // The state is taken while the message is up, which shows that the clocks stop before the
        // player is told and not after he has answered.
        onMessage = [&](const QString &) { runningAtMessage = running(1) || running(2); };
        mainUi().Configuracin1->trigger();
        QCOMPARE(messages, QStringList{info(u"La partida será pausada"_s)});
        QVERIFY(!runningAtMessage);
        QVERIFY(configuration()->isVisible());
        // The main window must stay usable beside the open configuration, otherwise the press
        // further down could not happen.
        QVERIFY(index()->isEnabled());
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(moveButtons(), u"start1=on start2=off"_s); // the buttons are left as they were

        // A player restarts the clocks while the window is open.
        click(mainUi().start1);
        // Holding the clocks left the turn with player 1, so his press counts as a move and starts
        // player 2's clock.
        QCOMPARE(estado().turno, 2);
        QCOMPARE(runningClock(), u"running=2"_s);

        // The apply loads the clocks but does not touch the running one.
        QVERIFY(retype(confUi().minutos1, u"3"_s));
        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());
        QCOMPARE(tiempo(1), u"03:00"_s);
        // Player 2's field was not retyped and still holds the starting 60 minutes.
        QCOMPARE(tiempo(2), u"60:00"_s);
        QVERIFY(running(2));
        QCOMPARE(estado().turno, 2);
        QCOMPARE(bandera(2), kRed);
        // Applying switches both buttons on as for a new game, even though player 2's clock is
        // still running.
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);
        // The tick shows that the running clock counts on from the newly loaded 60:00.
        tickN(2, 1);
        QCOMPARE(tiempo(2), u"59:59"_s);
    }

    void keyPath()
    {
        QVERIFY(applyTimes(u"5"_s, u"0"_s, u"5"_s, u"0"_s, u"5"_s));
        QVERIFY(assignKeys(u"a"_s, u"l"_s));
        // From here the players move by key, and the buttons stay off to the end of the test.
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);

        // A key that belongs to nobody does nothing (a capital is the
        // player's key: keysRegardlessOfCase).
        QVERIFY(typeOnMainWindow(u"xX"_s));
        QCOMPARE(estado().turno, 0);
        QCOMPARE(runningClock(), u"running=none"_s);

        QVERIFY(typeOnMainWindow(u"l"_s));
        QCOMPARE(estado().turno, 1);
        QCOMPARE(runningClock(), u"running=1"_s);
        QCOMPARE(bandera(1), kRed);
        QCOMPARE(bandera(2), kLime);
        QCOMPARE(tiempo(2), u"05:05"_s);

        // Player 2's key while player 1's clock runs changes nothing.
        tickN(1, 150);
        QVERIFY(typeOnMainWindow(u"l"_s));
        QCOMPARE(estado().turno, 1);
        QVERIFY(running(1));
        // Were the stray key taken as a move, a second increment would show here as 05:10.
        QCOMPARE(tiempo(2), u"05:05"_s);

        QVERIFY(typeOnMainWindow(u"a"_s));
        QCOMPARE(estado().turno, 2);
        QCOMPARE(runningClock(), u"running=2"_s);
        QCOMPARE(bandera(1), kLime);
        QCOMPARE(bandera(2), kRed);
        // 5:00.00 less 150 ticks is 4:58.50, and the increment of 5 s makes it 5:03.50.
        QCOMPARE(tiempo(1), u"05:03"_s);
        QCOMPARE(centesimas(1), u"50"_s);

        // Player 1's key while player 2's clock runs changes nothing.
        QVERIFY(typeOnMainWindow(u"a"_s));
        QCOMPARE(estado().turno, 2);
        QCOMPARE(tiempo(1), u"05:03"_s);

        // The key path never touches the buttons.
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);
        QVERIFY(messages.isEmpty());
    }

    // Player 1's key shows player 1's clock afresh in any case; player 2's
    // key, like the buttons, only when it adds an increment.
    void keyPathRefreshesTheClocks()
    {
        // The extra zeros act as a marker. Applying shows the minutes as they were typed, whereas
        // a label drawn from the counters reads "05:00", so the text tells whether a key press
        // redrew it. No increment is given, since that would redraw player 2's clock.
        QVERIFY(applyTimes(u"005"_s, u"0"_s, u"005"_s, u"0"_s));
        QCOMPARE(tiempo(1), u"005:00"_s);
        QCOMPARE(tiempo(2), u"005:00"_s);
        QVERIFY(assignKeys(u"a"_s, u"l"_s));
        QVERIFY(typeOnMainWindow(u"l"_s));
        QCOMPARE(estado().turno, 1);
        QCOMPARE(tiempo(2), u"005:00"_s);
        QVERIFY(typeOnMainWindow(u"a"_s));
        QCOMPARE(estado().turno, 2);
        QCOMPARE(tiempo(1), u"05:00"_s);
        QCOMPARE(tiempo(2), u"005:00"_s);
    }

    // Clicking a move button leaves the keyboard with the main window: a key
    // press never reaches a button, so a blank as a player's key cannot press
    // the opponent's button and end the opponent's move out of turn.
    void moveButtonsLeaveTheKeysToTheWindow()
    {
        // The keys are set in the game directly, not through assignKeys, so that the move buttons
        // stay in use beside them.
        game()->setKey(1, u'a');
        game()->setKey(2, u' ');
        index()->activateWindow();
        // A window has to be active before a widget in it can hold the keyboard focus.
        QVERIFY(QTest::qWaitForWindowActive(index()));
        click(mainUi().start2);
        QCOMPARE(estado().turno, 1);
        QVERIFY(mainUi().start1->isEnabled());

        QWidget *const focus = QApplication::focusWidget();
        // A focused push button is pressed by the space bar, so neither move button may hold the
        // focus after a click.
        QVERIFY(focus != mainUi().start1 && focus != mainUi().start2);
        // player 2's blank, out of turn, delivered where the keyboard goes
        QTest::keyClick(focus ? focus : static_cast<QWidget *>(index()), Qt::Key_Space, Qt::NoModifier);
        QCOMPARE(estado().turno, 1);
        QVERIFY(running(1));
        QVERIFY(mainUi().start1->isEnabled());
    }

    // Keys are whole UTF-16 characters: a key whose low 8 bits are those of
    // another character does not answer to that character.
    void keysAreWholeCharacters()
    {
        QVERIFY(assignKeys(u"Ł"_s, u"ñ"_s)); // U+0141 ends in 0x41, 'A'
        QCOMPARE(estado().teclaJugador1, u'Ł');
        QCOMPARE(estado().teclaJugador2, u'ñ');
        // "A" shares its low byte with Ł, and "n" is ñ without the tilde; neither may count as a
        // press.
        QVERIFY(typeOnMainWindow(u"An"_s));
        QCOMPARE(estado().turno, 0);
        QVERIFY(typeOnMainWindow(u"Ł"_s));
        QCOMPARE(estado().turno, 2);
        QVERIFY(typeOnMainWindow(u"ñ"_s));
        QCOMPARE(estado().turno, 1);
    }

    // Caps Lock or Shift does not stop a player's key, in the key window or
    // in play; the key window shows the key as it was typed.
    void keysRegardlessOfCase_data()
    {
        QTest::addColumn<QString>("assigned"); // player 1's and player 2's
        QTest::addColumn<QString>("typed");    // player 1, player 2, player 1
        QTest::newRow("assigned lower, Caps Lock in play") << u"al"_s << u"ALA"_s;
        QTest::newRow("assigned with Caps Lock, typed lower") << u"AL"_s << u"ala"_s;
        QTest::newRow("Spanish letters") << u"ñç"_s << u"ÑÇñ"_s;
    }
    void keysRegardlessOfCase()
    {
        QFETCH(QString, assigned);
        QFETCH(QString, typed);
        // One string holds both keys, player 1's first.
        QVERIFY(assignKeys(assigned.left(1), assigned.mid(1, 1)));
        QCOMPARE(keysUi().tecla1->text(), assigned.left(1));
        QCOMPARE(keysUi().tecla2->text(), assigned.mid(1, 1));
        // The keys are typed in turn, so each is a real move and hands the clock on: to player 2,
        // to player 1 and to player 2 again. A key that was missed would leave the turn unchanged.
        const int turnoAfter[] = {2, 1, 2};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(typeOnMainWindow(typed.mid(i, 1)));
            QCOMPARE(estado().turno, turnoAfter[i]);
        }
    }

    void flagFall_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QStringList>("texts"); // minutos1, segundos1, minutos2, segundos2; empty: as applied
        QTest::addColumn<QString>("tiempo1");
        QTest::addColumn<QString>("tiempo2");
        QTest::addColumn<int>("minutes1");
        QTest::addColumn<int>("seconds1");
        QTest::addColumn<int>("minutes2");
        QTest::addColumn<int>("seconds2");
        QTest::newRow("player 1 falls, applied texts")
            << 1 << QStringList{} << "00:01" << "00:01" << 0 << 1 << 0 << 1;
        // A typed "0" stays a single digit because these texts are not applied: the label shows
        // "60:0" while the counters hold 60 and 0.
        QTest::newRow("player 2 falls, start-up texts")
            << 2 << QStringList{"60", "0", "60", "0"} << "60:0" << "60:0" << 60 << 0 << 60 << 0;
        // All four fields differ, so a mix-up of players or of minutes and seconds shows. "005"
        // stays as typed on the label and counts as 5.
        QTest::newRow("player 1 falls, texts typed but not applied")
            << 1 << QStringList{"7", "5", "3", "005"} << "7:5" << "3:005" << 7 << 5 << 3 << 5;
    }
    void flagFall()
    {
        QFETCH(int, side);
        QFETCH(QStringList, texts);
        const int other = 3 - side;

        QVERIFY(applyTimes(u"0"_s, u"1"_s, u"0"_s, u"1"_s));
        if (!texts.isEmpty()) {
            QVERIFY(openConfiguration());
            QVERIFY(retype(confUi().minutos1, texts[0]));
            QVERIFY(retype(confUi().segundos1, texts[1]));
            QVERIFY(retype(confUi().minutos2, texts[2]));
            QVERIFY(retype(confUi().segundos2, texts[3]));
            // Cancel does not load the clocks but leaves the texts in the fields, and the reset
            // after the flag fall reads them there.
            click(confUi().cancelar);
        }
        click(start(other));
        QVERIFY(running(side));
        QCOMPARE(estado().turno, side);

        // 99 of the 100 ticks leave .01, so the fall can be tied to exactly one more tick.
        tickN(side, 99);
        QVERIFY(messages.isEmpty());
        QVERIFY(running(side));
        QCOMPARE(tiempo(side), u"00:00"_s);
        QCOMPARE(centesimas(side), u"01"_s);

        // The moment of the message has to be recorded from inside the hook, since by the time
        // tickN returns the clocks are already reset. Both flags start as true so that a hook that
        // was not called fails the checks.
        struct
        {
            bool running1 = true, running2 = true;
            QString tiempo, centesimas;
        } atMessage;
        onMessage = [&](const QString &) {
            atMessage = {running(1), running(2), tiempo(side), centesimas(side)};
        };
        tickN(side, 1);
        QCOMPARE(messages, QStringList{info(side == 1 ? u"El jugador 2 ha vencido"_s : u"El jugador 1 ha vencido"_s)});
        QVERIFY(!atMessage.running1);
        QVERIFY(!atMessage.running2);
        QCOMPARE(atMessage.tiempo, u"00:00"_s);
        QCOMPARE(atMessage.centesimas, u"00"_s);

        QCOMPARE(runningClock(), u"running=none"_s);
        // The labels take the field texts as they stand, and the counters below take their
        // numbers.
        QTEST(tiempo(1), "tiempo1");
        QTEST(tiempo(2), "tiempo2");
        QCOMPARE(centesimas(1), u"00"_s);
        QCOMPARE(centesimas(2), u"00"_s);
        QFETCH(int, minutes1);
        QFETCH(int, seconds1);
        QFETCH(int, minutes2);
        QFETCH(int, seconds2);
        QCOMPARE(counters(1), (Counters{minutes1, seconds1, 0}));
        QCOMPARE(counters(2), (Counters{minutes2, seconds2, 0}));
        // The marks of the fall are cleared with the reset, so they cannot bear on the next game.
        QCOMPARE(estado().caida1, 0);
        QCOMPARE(estado().caida2, 0);

        // Whose turn and the flags stay; both buttons take a press, as after
        // a set-up, so that either player starts the next game.
        QCOMPARE(estado().turno, side);
        QCOMPARE(bandera(side), kRed);
        QCOMPARE(bandera(other), kLime);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);

        // The next game begins with the next move, the winner's included.
        click(start(other));
        QVERIFY(running(side));
        QCOMPARE(estado().turno, side);
    }

    void clockSetToZeroFallsOnItsFirstTick()
    {
        // A clock at 0:00 survives both the set-up and the press that starts it; the fall belongs
        // to a tick. Afterwards the fields restore the same 0:00 and 0:05.
        QVERIFY(applyTimes(u"0"_s, u"0"_s, u"0"_s, u"5"_s));
        QCOMPARE(tiempo(1), u"00:00"_s);
        click(mainUi().start2);
        QVERIFY(running(1));
        tickN(1, 1);
        QCOMPARE(messages, QStringList{info(u"El jugador 2 ha vencido"_s)});
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(tiempo(1), u"00:00"_s);
        QCOMPARE(tiempo(2), u"00:05"_s);
        QCOMPARE(counters(1), (Counters{0, 0, 0}));
        QCOMPARE(counters(2), (Counters{0, 5, 0}));
    }

    // Each row spoils one field and leaves the others readable. That is enough to refuse all four,
    // so both clocks return to the applied times, the one with good fields included. The limits
    // tried are seconds below 0 or above 59 and minutes above 255.
    void flagFallWithUnreadableTimes_data()
    {
        QTest::addColumn<bool>("applied"); // 0:01 and 0:02 applied first, else the start-up times
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tiempo1");
        QTest::addColumn<QString>("tiempo2");
        QTest::newRow("start-up times, minutes not a number")
            << false << 1 << "minutos1" << "abc" << "60:00" << "60:00";
        QTest::newRow("empty seconds") << true << 2 << "segundos1" << "" << "00:01" << "00:02";
        QTest::newRow("seconds 60") << true << 1 << "segundos2" << "60" << "00:01" << "00:02";
        QTest::newRow("negative seconds") << true << 2 << "segundos1" << "-1" << "00:01" << "00:02";
        QTest::newRow("minutes 256") << true << 1 << "minutos2" << "256" << "00:01" << "00:02";
    }
    void flagFallWithUnreadableTimes()
    {
        QFETCH(bool, applied);
        QFETCH(int, side);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, tiempo1);
        QFETCH(QString, tiempo2);

        if (applied)
            QVERIFY(applyTimes(u"0"_s, u"1"_s, u"0"_s, u"2"_s));
        // Read before the fall, because the number of ticks is worked out from it: 0:02 needs 200,
        // the start-up 60:00 needs 360000.
        const Counters startingTime = counters(side);
        QVERIFY(openConfiguration());
        auto *edit = configuration()->findChild<QLineEdit *>(field);
        QVERIFY(edit);
        QVERIFY(retype(edit, text));
        click(confUi().cancelar);

        click(start(3 - side));
        const int ticks = 100 * (60 * startingTime.minutes + startingTime.seconds);
        tickN(side, ticks - 1);
        QVERIFY(messages.isEmpty());
        tickN(side, 1);

        const QString winner = side == 1 ? u"El jugador 2 ha vencido"_s : u"El jugador 1 ha vencido"_s;
        const QString fallBack = u"Los tiempos de la configuración no son válidos. "
                                 u"Los relojes vuelven a los últimos tiempos aplicados: %1 y %2."_s
                                     .arg(tiempo1, tiempo2);
        // The order matters: the winner is announced first, then why the clocks do not show the
        // typed times.
        QCOMPARE(messages, (QStringList{info(winner), info(fallBack)}));
        QCOMPARE(tiempo(1), tiempo1);
        QCOMPARE(tiempo(2), tiempo2);
        QCOMPARE(centesimas(1), u"00"_s);
        QCOMPARE(centesimas(2), u"00"_s);
        // The counters themselves are checked here, since the label alone could show the right
        // text over a wrong time.
        QCOMPARE(clockText(estado(), 1), tiempo1);
        QCOMPARE(clockText(estado(), 2), tiempo2);
        QCOMPARE(estado().centesima1, 0);
        QCOMPARE(estado().centesima2, 0);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(estado().turno, side);
        QCOMPARE(edit->text(), text); // the field keeps what was typed
    }

    // A press stops a clock's tick source in the middle of an interval; the
    // source keeps that part for the clock's next run. A new game (the
    // configuration applied, a flag fall) starts both sources afresh;
    // "Configuración" left with Cancel keeps what they hold.
    void newGameStartsTheTickSourcesAfresh()
    {
        QVERIFY(applyTimes(u"0"_s, u"1"_s, u"0"_s, u"1"_s));
        // A phase above zero means that the source was stopped within an interval and holds that
        // part for its next run.
        const auto kept = [this](int side) {
            return (side == 1 ? index()->timer1 : index()->timer2)->keptPhase().count() > 0;
        };
        QVERIFY(!kept(1) && !kept(2));
        click(start(2));
        // The wait of 2 ms is meant to end inside a 10 ms interval, so that the next press stops
        // the source with a part to keep.
        QTest::qWait(2);
        click(start(1));
        QTest::qWait(2);
        click(start(2));
        // The three presses ran clock 1, clock 2 and clock 1 again. Source 2 is stopped and holds
        // its part, while source 1 has taken its own up again.
        QVERIFY(kept(1) == false && kept(2)); // player 1's runs again: what it kept goes on
        QVERIFY(openConfiguration());
        click(confUi().cancelar);
        // Opening the window held player 1's clock, so its source now keeps a part as well, and
        // Cancel discards neither.
        QVERIFY(kept(1) && kept(2));
        QVERIFY(applyTimes(u"0"_s, u"1"_s, u"0"_s, u"1"_s));
        QVERIFY(!kept(1) && !kept(2));

        click(start(2));
        QTest::qWait(2);
        click(start(1));
        QVERIFY(kept(1));
        // The 100 ticks use up player 2's 0:01, and the fall has to clear both sources, including
        // player 1's, which was already stopped.
        tickN(2, 100); // player 2's flag falls
        // The fields are readable, so the winner's message is the only one.
        QCOMPARE(messages.size(), 1);
        QVERIFY(!kept(1) && !kept(2));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
