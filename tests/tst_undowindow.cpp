// SPDX-License-Identifier: GPL-3.0-or-later
// "Deshacer jugada" (Ctrl+Z) in the main window: only in a paused game; the
// game as before the last press in either input mode, with the time since
// the press charged to the clock that ran; the game stays paused; a charge
// that runs a clock out is a flag fall; nothing to undo before the first
// press.
#include "sound.h"
#include "clocktestkit.h"
#include "windowtestfixture.h"

#include <QMenu>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// Player n's time as "m:ss.hh".
QString timeOf(const ClockState &s, int n)
{
    // Seconds and hundredths are never negative: read them as unsigned.
    const unsigned m = n == 1 ? s.minuto1 : s.minuto2;
    const auto sec = static_cast<std::uint8_t>(n == 1 ? s.segundo1 : s.segundo2);
    const auto h = static_cast<std::uint8_t>(n == 1 ? s.centesima1 : s.centesima2);
    return u"%1:%2.%3"_s.arg(m).arg(unsigned(sec), 2, 10, QChar(u'0')).arg(unsigned(h), 2, 10, QChar(u'0'));
}

} // namespace

class TestUndoWindow : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    QString times() const { return timeOf(estado(), 1) + u' ' + timeOf(estado(), 2); }
    QString shown() const
    {
        return mainUi().tiempo1->text() + u'.' + mainUi().centesimas1->text() + u' ' + mainUi().tiempo2->text() + u'.'
            + mainUi().centesimas2->text();
    }
    QString flags() const
    {
        const auto colour = [](const TShape *flag) { return flag->brushColor() == kRed ? u"red"_s : u"lime"_s; };
        return u"flag1=%1 flag2=%2"_s.arg(colour(mainUi().bandera1), colour(mainUi().bandera2));
    }

    // Player n completes a move by its button or by its key ("a" and "l").
    void press(bool keyboard, int n)
    {
        if (keyboard)
            QVERIFY(typeOnMainWindow(n == 1 ? u"a"_s : u"l"_s));
        else
            click(n == 1 ? mainUi().start1 : mainUi().start2);
    }

    // By the buttons: P2 starts, P1's clock runs 1.00 s, P1 moves, P2's
    // clock runs 0.40 s.
    void startAndMoveOnce()
    {
        click(mainUi().start2);
        tickN(1, 100);
        click(mainUi().start1);
        tickN(2, 40);
    }

    // Ctrl+Z as a player types it on the main window.
    void ctrlZ()
    {
        index()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(index()));
        QTest::keyClick(index(), Qt::Key_Z, Qt::ControlModifier);
    }

    // The arbiter's undo: "Pausa", then Ctrl+Z.
    void undo()
    {
        mainUi().Pausa2->trigger();
        ctrlZ();
    }

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }

    // Before it takes anything back, undo asks, naming the player whose press
    // it takes back and what their clock will show: 5+0, Ana moves after
    // 5 s, Luis thinks 60 s, the arbiter pauses and asks for the undo. The
    // game stays paused either way.
    void asksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Sí") << true;
        QTest::newRow("No") << false;
    }
    void asksFirst()
    {
        QFETCH(bool, yes);
        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().nombre1, u"Ana"_s));
        QVERIFY(retype(confUi().nombre2, u"Luis"_s));
        QVERIFY(applyTimes(u"5"_s, u"0"_s, u"5"_s, u"0"_s));
        click(mainUi().start2); // Luis starts Ana's clock
        tickN(1, 500);
        click(mainUi().start1); // Ana moves after 5 s
        tickN(2, 6000);
        QCOMPARE(times(), u"4:55.00 4:00.00"_s);
        answer = yes;
        undo();
        QCOMPARE(questions, QStringList{u"¿Deshacer la jugada de Ana? Su reloj volverá a 3:55,00."_s});
        QCOMPARE(runningClock(), u"running=none"_s);
        if (yes) {
            QCOMPARE(times(), u"3:55.00 5:00.00"_s);
            mainUi().reanudar1->trigger();
            QCOMPARE(runningClock(), u"running=1"_s); // Ana's move again
        } else {
            QCOMPARE(times(), u"4:55.00 4:00.00"_s);
            QCOMPARE(kit::standingMoves(estado().record).size(), std::size_t(1));
            mainUi().reanudar1->trigger();
            QCOMPARE(runningClock(), u"running=2"_s); // Luis's clock runs on
        }
    }

    // While a clock runs, Ctrl+Z is no free pause: the item is off, nothing
    // is asked, and the clock runs on with every tick charged.
    void ctrlZWhileAClockRuns()
    {
        startAndMoveOnce();
        QVERIFY(!mainUi().deshacer->isEnabled());
        ctrlZ();
        QVERIFY(questions.isEmpty());
        QCOMPARE(runningClock(), u"running=2"_s);
        QCOMPARE(times(), u"59:59.00 59:59.60"_s);
        QCOMPARE(kit::standingMoves(estado().record).size(), std::size_t(1));
        mainUi().Pausa2->trigger();
        QVERIFY(mainUi().deshacer->isEnabled());
        mainUi().reanudar1->trigger();
        QVERIFY(!mainUi().deshacer->isEnabled());
    }
    void cleanup()
    {
        setSoundObserver({});
        tearDownWindows();
    }

    void itemInGameMenu()
    {
        QAction *deshacer = mainUi().deshacer;
        QCOMPARE(deshacer->text(), u"Deshacer jugada"_s);
        QCOMPARE(deshacer->shortcut(), QKeySequence(u"Ctrl+Z"_s));
        const QList<QAction *> items = mainUi().Pausa1->actions();
        QCOMPARE(items.indexOf(deshacer), items.indexOf(mainUi().reanudar1) + 1);
    }

    // 1:00 each, 5 s Fischer increment. P2 starts (the starting press gets
    // the increment too), P1's clock runs 1.00 s, P1 moves (+5 s), P2's
    // clock runs 0.40 s, P2 moves (+5 s), P1's clock runs 0.20 s. Each
    // Ctrl+Z takes back one press, its increment with it, and charges every
    // tick since that press to the clock that ran before it; the starting
    // press taken back gives the time since it back. Then Ctrl+Z does nothing.
    void undoToTheStart_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("mouse") << false;
        QTest::newRow("keys") << true;
    }
    void undoToTheStart()
    {
        QFETCH(bool, keyboard);
        QVERIFY(applyTimes(u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"5"_s));
        if (keyboard)
            QVERIFY(assignKeys(u"a"_s, u"l"_s));
        const auto buttons = [keyboard](const QString &mouse) {
            return keyboard ? u"start1=off start2=off"_s : mouse;
        };

        press(keyboard, 2);
        tickN(1, 100);
        press(keyboard, 1);
        tickN(2, 40);
        press(keyboard, 2);
        tickN(1, 20);
        QCOMPARE(times(), u"1:03.80 1:09.60"_s);
        QCOMPARE(runningClock(), u"running=1"_s);
        QCOMPARE(kit::standingMoves(estado().record).size(), std::size_t(2));

        undo(); // P2's move: P2 charged 0.20 s
        QCOMPARE(times(), u"1:04.00 1:04.40"_s);
        QCOMPARE(shown(), u"01:04.00 01:04.40"_s);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(int(estado().turno), 2);
        QCOMPARE(flags(), u"flag1=lime flag2=red"_s);
        QCOMPARE(moveButtons(), buttons(u"start1=off start2=off"_s));
        QCOMPARE(kit::standingMoves(estado().record).size(), std::size_t(1));

        ctrlZ(); // still paused: P1's move, P1 charged the 0.40 s and the 0.20 s
        QCOMPARE(times(), u"0:58.40 1:05.00"_s);
        QCOMPARE(shown(), u"00:58.40 01:05.00"_s);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(int(estado().turno), 1);
        QCOMPARE(flags(), u"flag1=red flag2=lime"_s);
        QCOMPARE(kit::standingMoves(estado().record).size(), std::size_t(0));
        // "reanudar": the clock that ran before the press counts on from there.
        mainUi().reanudar1->trigger();
        QCOMPARE(runningClock(), u"running=1"_s);
        tickN(1, 10);
        QCOMPARE(times(), u"0:58.30 1:05.00"_s);

        undo(); // the starting press
        QCOMPARE(times(), u"1:00.00 1:00.00"_s);
        QCOMPARE(shown(), u"01:00.00 01:00.00"_s);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(moveButtons(), buttons(u"start1=on start2=on"_s));

        ctrlZ();
        QCOMPARE(times(), u"1:00.00 1:00.00"_s);
        QCOMPARE(runningClock(), u"running=none"_s);

        // The game goes on as if the presses had not been made.
        press(keyboard, 1);
        QCOMPARE(runningClock(), u"running=2"_s);
        QCOMPARE(times(), u"1:05.00 1:00.00"_s);
        QVERIFY(messages.isEmpty());
    }

    // Paused by "Pausa" (both buttons off) or by a window that pauses
    // ("Ajustar tiempos…", cancelled): the undo keeps the game paused.
    void undoWhilePaused_data()
    {
        QTest::addColumn<bool>("byPausa");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("Pausa") << true << u"start1=off start2=off"_s;
        QTest::newRow("Ajustar tiempos, cancelled") << false << u"start1=on start2=off"_s;
    }
    void undoWhilePaused()
    {
        QFETCH(bool, byPausa);
        QFETCH(QString, buttons);
        startAndMoveOnce();
        if (byPausa) {
            mainUi().Pausa2->trigger();
        } else {
            mainUi().ajustar->trigger();
            QVERIFY(adjustWindow()->isVisible());
            click(adjustWindow()->ui.cancelar);
            QVERIFY(!adjustWindow()->isVisible());
        }
        QCOMPARE(runningClock(), u"running=none"_s);

        ctrlZ();
        QCOMPARE(times(), u"59:58.60 60:00.00"_s);
        QCOMPARE(int(estado().turno), 1);
        QCOMPARE(flags(), u"flag1=red flag2=lime"_s);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(moveButtons(), buttons);

        // Undoing further while paused charges nothing.
        ctrlZ();
        QCOMPARE(times(), u"60:00.00 60:00.00"_s);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);
        QVERIFY(messages.isEmpty());
    }

    void resumeAfterUndoWhilePaused()
    {
        startAndMoveOnce();
        undo();
        mainUi().reanudar1->trigger();
        QCOMPARE(runningClock(), u"running=1"_s);
        tickN(1, 60);
        QCOMPARE(times(), u"59:58.00 60:00.00"_s);
    }

    // 0:01 each: P1's clock runs 0.50 s, P1 moves, P2's clock runs 0.60 s.
    // Charging the 0.60 s runs P1's clock out: a flag fall as by a tick.
    void chargeRunsTheClockOut()
    {
        int flagFallSounds = 0;
        setSoundObserver([&](SoundEvent event) { flagFallSounds += event == SoundEvent::FlagFall; });
        QVERIFY(applyTimes(u"0"_s, u"1"_s, u"0"_s, u"1"_s));
        click(mainUi().start2);
        tickN(1, 50);
        click(mainUi().start1);
        tickN(2, 60);
        undo();
        QCOMPARE(messages, QStringList{info(u"El jugador 2 ha vencido"_s)});
        QCOMPARE(flagFallSounds, 1);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(times(), u"0:01.00 0:01.00"_s);
        QCOMPARE(shown(), u"00:01.00 00:01.00"_s);
        // After the flag fall there is nothing to undo.
        ctrlZ();
        QCOMPARE(times(), u"0:01.00 0:01.00"_s);
        QCOMPARE(messages.size(), 1);
    }

    void nothingBeforeTheFirstPress()
    {
        tickN(1, 0);
        ctrlZ();
        QCOMPARE(times(), u"60:00.00 60:00.00"_s);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);
        QCOMPARE(flags(), u"flag1=lime flag2=lime"_s);
        QVERIFY(messages.isEmpty());
    }

    // A new configuration is a new game: the presses before it are gone.
    void nothingAfterAnApply()
    {
        click(mainUi().start2);
        tickN(1, 100);
        QVERIFY(applyTimes(u"5"_s, u"0"_s, u"5"_s, u"0"_s));
        undo();
        QCOMPARE(times(), u"5:00.00 5:00.00"_s);
        QCOMPARE(runningClock(), u"running=none"_s);
    }
};

QTEST_MAIN(TestUndoWindow)
#include "tst_undowindow.moc"
