// SPDX-License-Identifier: GPL-3.0-or-later
// "Botón externo": the window, and the external buttons in a game, on real
// virtual serial ports made by socat (virtualserialpair.h). The board's bytes
// are written to one end; the clock opens the other.
#include "serialbuttons.h"
#include "virtualserialpair.h"
#include "clocktestkit.h"
#include "windowtestfixture.h"

#include <QAccessible>

#include <QHeaderView>
#include <QListWidget>
#include <QSerialPortInfo>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {
// The key path's rule for one player's key: player n ends their move unless
// the opponent's clock is not the one running. Returns the side that runs
// after the press.
int afterPress(int turno, int player)
{
    return turno == 3 - player ? turno : 3 - player;
}
} // namespace

class TestExternalButtons : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    VirtualSerialPair *pair = nullptr;

    Ui::ExternalButtonsWindow &extUi() const { return externalWindow()->ui; }

    // Opens "Botón externo" from the configuration window.
    [[nodiscard]] bool openExternalWindow()
    {
        if (!openConfiguration())
            return false;
        if (confUi().puerto->isChecked())
            click(confUi().mouse);
        click(confUi().puerto);
        return externalWindow()->isVisible() && messages.isEmpty();
    }

    // Chooses the external buttons on the clock's end of the virtual ports
    // and leaves the configuration window with Cancel.
    [[nodiscard]] bool useExternalButtons()
    {
        if (!openExternalWindow() || !retype(extUi().puerto, pair->clockEnd()))
            return false;
        click(extUi().aceptar);
        click(confUi().cancelar);
        return !externalWindow()->isVisible() && estado().modoTeclado == 2 && forms().buttons->port()->isOpen();
    }

    QStringList shownPresses() const
    {
        QStringList shown;
        for (int i = 0; i < extUi().pulsaciones->count(); ++i)
            shown.append(extUi().pulsaciones->item(i)->text());
        return shown;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!VirtualSerialPair::available())
            QFAIL("socat is not installed (scripts/install-deps.sh installs it)");
    }

    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
        pair = new VirtualSerialPair;
        QVERIFY(pair->start());
    }
    void cleanup()
    {
        tearDownWindows();
        delete pair;
        pair = nullptr;
    }

    // --- the window ---------------------------------------------------------

    void choosingOpensTheWindow_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("after the mouse") << false;
        QTest::newRow("after the keys") << true;
    }
    void choosingOpensTheWindow()
    {
        QFETCH(bool, keyboard);
        if (keyboard)
            QVERIFY(assignKeys(u"a"_s, u"l"_s));
        QVERIFY(openConfiguration());
        click(confUi().puerto);
        QVERIFY(messages.isEmpty());
        QVERIFY(externalWindow()->isVisible());
        QVERIFY(!externalWindow()->isModal());
        QVERIFY(configuration()->isVisible());
        QVERIFY(confUi().puerto->isChecked());
        QCOMPARE(externalWindow()->windowTitle(), u"Botón externo"_s);
        const QTreeWidgetItem *header = extUi().puertos->headerItem();
        QCOMPARE(QStringList({header->text(0), header->text(1), header->text(2)}),
                 QStringList({u"Puerto"_s, u"Descripción"_s, u"Fabricante"_s}));
        QCOMPARE(extUi().velocidad->currentText(), u"9600"_s);
        QCOMPARE(extUi().probar->text(), u"Probar"_s);
        // Nothing changes until OK.
        QCOMPARE(estado().modoTeclado, keyboard ? 1 : 0);
        QCOMPARE(moveButtons(), keyboard ? u"start1=off start2=off"_s : u"start1=on start2=on"_s);
        QVERIFY(!forms().buttons->port()->isInUse());

        // Choosing it again while chosen does not reopen the window.
        click(extUi().cancelar);
        QVERIFY(!externalWindow()->isVisible());
        QCOMPARE(estado().modoTeclado, keyboard ? 1 : 0);
        click(confUi().puerto);
        QVERIFY(!externalWindow()->isVisible());
    }

    void fitsTheScreen()
    {
        QVERIFY(openExternalWindow());
        QVERIFY(externalWindow()->frameGeometry().right() < 1280);
        QVERIFY(externalWindow()->frameGeometry().bottom() < 720);
    }

    void listsThePortsFound()
    {
        QVERIFY(openExternalWindow());
        QStringList listed;
        for (int i = 0; i < extUi().puertos->topLevelItemCount(); ++i)
            listed.append(extUi().puertos->topLevelItem(i)->text(0));
        QStringList found;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            found.append(info.portName());
        QCOMPARE(listed, found);
        QCOMPARE(extUi().ninguno->text().isEmpty(), !found.isEmpty());
        QCOMPARE(extUi().puerto->text(), QString());
        if (!found.isEmpty()) {
            extUi().puertos->setCurrentItem(extUi().puertos->topLevelItem(0));
            QCOMPARE(extUi().puerto->text(), found.first());
        }
    }

    void cancelChangesNothing()
    {
        QVERIFY(openExternalWindow());
        QVERIFY(retype(extUi().puerto, pair->clockEnd()));
        click(extUi().probar);
        click(extUi().cancelar);
        QVERIFY(!externalWindow()->isVisible());
        QCOMPARE(estado().modoTeclado, 0);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);
        // The port is free again.
        SerialButtons other;
        QVERIFY2(other.open(pair->clockEnd()), qPrintable(other.errorText()));
        QVERIFY(messages.isEmpty());
    }

    // "Probar" lists each press and moves no clock.
    void probe()
    {
        QVERIFY(openExternalWindow());
        QVERIFY(retype(extUi().puerto, pair->clockEnd()));
        click(extUi().probar);
        QVERIFY(messages.isEmpty());
        QVERIFY(pair->write("1\r\n2\r\nxx2"));
        QTRY_COMPARE(shownPresses(), QStringList({u"Jugador 1"_s, u"Jugador 2"_s, u"Jugador 2"_s}));
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(estado().turno, 0);
        QCOMPARE(estado().modoTeclado, 0);
    }

    // With the external buttons in use, "Probar" on their port lists their
    // presses instead of moving the clocks.
    void probeTheGamesPort()
    {
        QVERIFY(useExternalButtons());
        QVERIFY(openExternalWindow());
        QCOMPARE(extUi().puerto->text(), pair->clockEnd());
        click(extUi().probar);
        QVERIFY(messages.isEmpty());
        QVERIFY(pair->write("2"));
        QTRY_COMPARE(shownPresses(), QStringList{u"Jugador 2"_s});
        QCOMPARE(estado().turno, 0);
        click(extUi().aceptar);
        QVERIFY(pair->write("2"));
        QTRY_COMPARE(runningClock(), u"running=1"_s);
    }

    // --- in the game ---------------------------------------------------------

    void okSwitchesTheMode_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("after the mouse") << false;
        QTest::newRow("after the keys") << true;
    }
    void okSwitchesTheMode()
    {
        QFETCH(bool, keyboard);
        if (keyboard)
            QVERIFY(assignKeys(u"a"_s, u"l"_s));
        QVERIFY(useExternalButtons());
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);
        QVERIFY(messages.isEmpty());
        // A new configuration keeps the buttons off, as in keyboard mode.
        QVERIFY(applyTimes(u"5"_s, u"00"_s, u"5"_s, u"00"_s));
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);
        QCOMPARE(estado().modoTeclado, 2);
    }

    // Each '1' and '2' is a press of that player's key; other bytes are
    // nothing. The table's bytes are played; the model is the key path.
    void pressesMoveTheClocks_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("player 1") << QByteArray("1");
        QTest::newRow("player 2") << QByteArray("2");
        QTest::newRow("alternating") << QByteArray("1212");
        QTest::newRow("out of turn") << QByteArray("1121");
        QTest::newRow("line ends and noise") << QByteArray("1\r\nab2\r\n\xff" "1");
        QTest::newRow("start-up text") << QByteArray("Botones listos\r\n");
    }
    void pressesMoveTheClocks()
    {
        QFETCH(QByteArray, sent);
        QVERIFY(useExternalButtons());
        int turno = 0;
        int moves = 0;
        for (const char byte : sent) {
            if (byte != '1' && byte != '2')
                continue;
            const int player = byte - '0';
            if (turno != 3 - player) {
                turno = afterPress(turno, player);
                ++moves;
            }
        }
        QVERIFY(pair->write(sent));
        QTRY_COMPARE(int(estado().presses.size()), moves);
        QTest::qWait(50); // nothing more comes
        QCOMPARE(int(estado().presses.size()), moves);
        QCOMPARE(int(estado().turno), turno);
        QCOMPARE(runningClock(), turno == 0 ? u"running=none"_s : u"running=%1"_s.arg(turno));
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);
        QCOMPARE(mainUi().bandera1->brushColor(), turno == 1 ? kRed : kLime);
        QCOMPARE(mainUi().bandera2->brushColor(), turno == 2 ? kRed : kLime);
    }

    // A press is a key press: the increment, the record and undo apply.
    void pressIsAKeyPress()
    {
        QVERIFY(applyTimes(u"5"_s, u"00"_s, u"5"_s, u"00"_s, u"3"_s));
        QVERIFY(useExternalButtons());
        QVERIFY(pair->write("1"));
        QTRY_COMPARE(runningClock(), u"running=2"_s);
        tickN(2, 250); // 2.5 s
        QVERIFY(pair->write("2"));
        QTRY_COMPARE(runningClock(), u"running=1"_s);
        // 5:00 - 2.50 s + 3 s, as player 2's key gives.
        QCOMPARE(mainUi().tiempo2->text(), u"05:00"_s);
        QCOMPARE(mainUi().centesimas2->text(), u"50"_s);
        QCOMPARE(int(kit::standingMoves(estado().record).size()), 1);
        QCOMPARE(mainUi().jugadas->text().contains(u"0 · 1"_s), true);

        mainUi().Pausa2->trigger();
        mainUi().deshacer->trigger();
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(int(kit::standingMoves(estado().record).size()), 0);
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);
        mainUi().reanudar1->trigger();
        QCOMPARE(runningClock(), u"running=2"_s);
    }

    // 10 000 bytes of noise a second, then a press: it still moves.
    void floodOfNoise()
    {
        QVERIFY(useExternalButtons());
        QByteArray noise(1000, 'x');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = "\r\nab03\xff\x80 Z"[i % 11];
        for (int burst = 0; burst < 10; ++burst) {
            QVERIFY(pair->write(noise));
            QTest::qWait(100);
        }
        QCOMPARE(estado().turno, 0);
        QVERIFY(pair->write("1"));
        QTRY_COMPARE(runningClock(), u"running=2"_s);
        QCOMPARE(int(estado().presses.size()), 1);
    }

    // --- faults ------------------------------------------------------------------

    void openFailure_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<bool>("probe");
        QTest::newRow("OK after the mouse") << false << false;
        QTest::newRow("OK after the keys") << true << false;
        QTest::newRow("Probar") << false << true;
    }
    void openFailure()
    {
        QFETCH(bool, keyboard);
        QFETCH(bool, probe);
        if (keyboard)
            QVERIFY(assignKeys(u"a"_s, u"l"_s));
        const QString missing = pair->clockEnd() + u"-no"_s;
        QVERIFY(openExternalWindow());
        QVERIFY(retype(extUi().puerto, missing));
        click(probe ? extUi().probar : extUi().aceptar);
        QCOMPARE(messages, QStringList{error(u"No se pudo abrir el puerto "_s + missing
                                             + u": no existe ese dispositivo. Compruebe que los botones "
                                               u"están conectados y que el nombre del puerto es el correcto."_s)});
        QVERIFY(externalWindow()->isVisible());
        QCOMPARE(estado().modoTeclado, keyboard ? 1 : 0);
        QCOMPARE(moveButtons(), keyboard ? u"start1=off start2=off"_s : u"start1=on start2=on"_s);
    }

    void busyPort()
    {
        SerialButtons other;
        QVERIFY(other.open(pair->clockEnd()));
        QVERIFY(openExternalWindow());
        QVERIFY(retype(extUi().puerto, pair->clockEnd()));
        click(extUi().aceptar);
        QCOMPARE(messages, QStringList{error(u"No se pudo abrir el puerto "_s + pair->clockEnd()
                                             + u": otro programa lo está usando."_s)});
        QCOMPARE(estado().modoTeclado, 0);
    }

    // Under each clock the port and whether the board is there, as a screen
    // reader reads it: connected, gone, back.
    void portShownUnderTheClocks()
    {
        const auto line = [this](int n) {
            QLabel *label = n == 1 ? mainUi().estado1 : mainUi().estado2;
            return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        };
        QCOMPARE(line(1), QString());
        QVERIFY(useExternalButtons());
        const QString connected = u"Botones: %1, conectados"_s.arg(pair->clockEnd());
        const QString gone = u"Botones: %1, desconectados"_s.arg(pair->clockEnd());
        QCOMPARE(line(1), connected);
        QCOMPARE(line(2), connected);
        pair->stop();
        QTRY_COMPARE(line(1), gone);
        QCOMPARE(line(2), gone);
        QVERIFY(pair->start());
        QTRY_COMPARE_WITH_TIMEOUT(line(1), connected, 5000);
        messages.clear();
        // Back to the mouse: no line.
        QVERIFY(openConfiguration());
        click(confUi().mouse);
        click(confUi().cancelar);
        QCOMPARE(line(1), QString());
    }

    // The board goes away mid-game: the clocks stop, the buttons stay as
    // they are, a message says so; the keys and "reanudar" still work; the
    // port is tried again every second and works once the board is back.
    void boardGoesAway()
    {
        QVERIFY(assignKeys(u"a"_s, u"l"_s));
        QVERIFY(useExternalButtons());
        QVERIFY(pair->write("1"));
        QTRY_COMPARE(runningClock(), u"running=2"_s);

        // The clocks are stopped before the message box waits for the players.
        QString atMessage;
        onMessage = [&](const QString &) { atMessage = runningClock(); };
        pair->stop();
        QTRY_COMPARE(messages, QStringList{error(u"Se perdió la conexión con los botones externos (puerto "_s
                                                 + pair->clockEnd()
                                                 + u"). Los relojes se han detenido. El programa intenta abrir "
                                                   u"el puerto de nuevo cada segundo; mientras tanto, «reanudar», "
                                                   u"el ratón y el teclado siguen funcionando."_s)});
        QCOMPARE(atMessage, u"running=none"_s);
        onMessage = nullptr;
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);
        QCOMPARE(estado().modoTeclado, 2);
        QCOMPARE(game()->runState(), Game::RunState::Paused);

        // The keys work.
        QVERIFY(typeOnMainWindow(u"l"_s));
        QCOMPARE(runningClock(), u"running=1"_s);
        // "Pausa" and "reanudar" work.
        mainUi().Pausa2->trigger();
        QCOMPARE(runningClock(), u"running=none"_s);
        mainUi().reanudar1->trigger();
        QCOMPARE(runningClock(), u"running=1"_s);

        // The board is back on the same link: within a second or so it works.
        QVERIFY(pair->start());
        QTRY_VERIFY_WITH_TIMEOUT(forms().buttons->port()->isOpen(), 5000);
        QVERIFY(pair->write("1"));
        QTRY_COMPARE(runningClock(), u"running=2"_s);
        QCOMPARE(messages.size(), 1);

        // "reanudar" gave the running clock's move button back, and it went
        // over with the clock; a second loss leaves it on.
        QCOMPARE(moveButtons(), u"start1=off start2=on"_s);
        pair->stop();
        QTRY_COMPARE(messages.size(), 2);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(moveButtons(), u"start1=off start2=on"_s);
        click(mainUi().start2);
        QCOMPARE(runningClock(), u"running=1"_s);
    }

    // --- back to the mouse ----------------------------------------------------

    void mouseBringsTheButtonsBack()
    {
        QVERIFY(useExternalButtons());
        QVERIFY(openConfiguration());
        click(confUi().mouse);
        QCOMPARE(estado().modoTeclado, 0);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);
        QVERIFY(!forms().buttons->port()->isInUse());
        click(confUi().cancelar);
        // The board's presses no longer reach the clocks; its port is free.
        SerialButtons other;
        QVERIFY2(other.open(pair->clockEnd()), qPrintable(other.errorText()));
        QVERIFY(messages.isEmpty());
        click(mainUi().start1);
        QCOMPARE(runningClock(), u"running=2"_s);
    }

    void keysReleaseThePort()
    {
        QVERIFY(useExternalButtons());
        QVERIFY(assignKeys(u"a"_s, u"l"_s));
        QCOMPARE(estado().modoTeclado, 1);
        QVERIFY(!forms().buttons->port()->isInUse());
    }

    // Without "Botón externo " no port is opened.
    void neverChosen()
    {
        click(mainUi().start1);
        QVERIFY(!forms().buttons->port()->isInUse());
        QVERIFY(!externalWindow()->isVisible());
        QVERIFY(pair->write("2"));
        QTest::qWait(50);
        QCOMPARE(runningClock(), u"running=2"_s);
    }
};

QTEST_MAIN(TestExternalButtons)
#include "tst_externalbuttons.moc"
