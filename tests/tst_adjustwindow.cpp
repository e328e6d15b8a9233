// SPDX-License-Identifier: GPL-3.0-or-later
// "Ajustar tiempos…": the window shows each player's time and moves, pauses
// the game while open and leaves it paused; OK applies the corrected values,
// refuses a bad field like the configuration does (error box, the field
// focused and selected, the window open); Cancel, Escape and the window
// manager's close change nothing.
#include "windowtestfixture.h"

#include <QCloseEvent>

using namespace Qt::StringLiterals;

class TestAdjustWindow : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    Ui::AdjustWindow &adjUi() const { return adjustWindow()->ui; }
    QLineEdit *field(int i) const
    {
        QLineEdit *const fields[] = {adjUi().minutos1, adjUi().segundos1, adjUi().jugadas1,
                                     adjUi().minutos2, adjUi().segundos2, adjUi().jugadas2};
        return fields[i];
    }
    QString fields() const
    {
        QStringList texts;
        for (int i = 0; i < 6; ++i)
            texts << field(i)->text();
        return texts.join(u' ');
    }
    // Times as "m:ss.hh" and the move counters.
    QString state() const
    {
        const ClockState &s = estado();
        const auto t = [](int m, int sec, int h) {
            return u"%1:%2.%3"_s.arg(m).arg(sec, 2, 10, QChar(u'0')).arg(h, 2, 10, QChar(u'0'));
        };
        return u"%1 %2 moves %3/%4"_s.arg(t(s.minuto1, s.segundo1, s.centesima1), t(s.minuto2, s.segundo2, s.centesima2))
            .arg(s.game.moves[0])
            .arg(s.game.moves[1]);
    }

    // A game under way: P2 starts, P1 moves after 1.30 s, P2 moves after
    // 2.00 s, P1's clock has run 0.25 s.
    void playSome()
    {
        click(mainUi().start2);
        tickN(1, 130);
        click(mainUi().start1);
        tickN(2, 200);
        click(mainUi().start2);
        tickN(1, 25);
    }

    [[nodiscard]] bool openAdjust()
    {
        mainUi().ajustar->trigger();
        return adjustWindow()->isVisible();
    }

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    void itemAndWindow()
    {
        QCOMPARE(mainUi().ajustar->text(), u"Ajustar tiempos…"_s);
        const QList<QAction *> items = mainUi().Pausa1->actions();
        QCOMPARE(items.indexOf(mainUi().ajustar), items.indexOf(mainUi().deshacer) + 1);
        QVERIFY(openAdjust());
        QCOMPARE(adjustWindow()->windowTitle(), u"Ajustar tiempos"_s);
        QVERIFY(adjustWindow()->isModal());
        QCOMPARE(adjUi().aceptar->text(), u"OK"_s);
        QCOMPARE(adjUi().cancelar->text(), u"Cancel"_s);
        // The names as the main window shows them before any are typed.
        QCOMPARE(adjUi().jugador1->title(), mainUi().nombre1->text().trimmed());
        QCOMPARE(adjUi().jugador2->title(), mainUi().nombre2->text().trimmed());
    }

    // Each player by the name the main window shows, "Jugador n" for a
    // blank one, and a "&" in a name shown as typed.
    void namesThePlayers_data()
    {
        QTest::addColumn<QString>("typed1");
        QTest::addColumn<QString>("typed2");
        QTest::addColumn<QString>("shown1");
        QTest::addColumn<QString>("shown2");
        QTest::newRow("both named") << u"Ana"_s << u"Beto"_s << u"Ana"_s << u"Beto"_s;
        QTest::newRow("a blank name") << u"  "_s << u"Beto"_s << u"Jugador 1"_s << u"Beto"_s;
        QTest::newRow("an ampersand") << u"Ana & Eva"_s << u""_s << u"Ana & Eva"_s << u"Jugador 2"_s;
    }
    void namesThePlayers()
    {
        QFETCH(QString, typed1);
        QFETCH(QString, typed2);
        QFETCH(QString, shown1);
        QFETCH(QString, shown2);
        QVERIFY(openConfiguration());
        confUi().nombre1->setText(typed1);
        confUi().nombre2->setText(typed2);
        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());
        QVERIFY(openAdjust());
        // A group box's title marks a shortcut with "&"; "&&" is one "&".
        const auto asShown = [](QString title) { return title.replace(u"&&"_s, u"&"_s); };
        QCOMPARE(asShown(adjUi().jugador1->title()), shown1);
        QCOMPARE(asShown(adjUi().jugador2->title()), shown2);
        QCOMPARE(adjUi().etiquetaRestantes1->text(), shown1);
        QCOMPARE(adjUi().etiquetaRestantes2->text(), shown2);
    }

    void showsThePausedGame()
    {
        playSome();
        QCOMPARE(state(), u"59:58.45 59:58.00 moves 1/1"_s);
        QCOMPARE(runningClock(), u"running=1"_s);
        QVERIFY(openAdjust());
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(fields(), u"59 58 1 59 58 1"_s);
        QVERIFY(messages.isEmpty());
    }

    void okAppliesAndStaysPaused()
    {
        playSome();
        QVERIFY(openAdjust());
        const QString typed[] = {u"5"_s, u"30"_s, u"12"_s, u"7"_s, u"0"_s, u"11"_s};
        for (int i = 0; i < 6; ++i)
            QVERIFY(retype(field(i), typed[i]));
        click(adjUi().aceptar);
        QVERIFY(!adjustWindow()->isVisible());
        QVERIFY(messages.isEmpty());
        QCOMPARE(state(), u"5:30.00 7:00.00 moves 12/11"_s);
        QCOMPARE(mainUi().tiempo1->text(), u"05:30"_s);
        QCOMPARE(mainUi().centesimas1->text(), u"00"_s);
        QCOMPARE(mainUi().tiempo2->text(), u"07:00"_s);
        QCOMPARE(mainUi().centesimas2->text(), u"00"_s);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(int(estado().turno), 1);

        // "reanudar" goes on from the corrected time; undo cannot go behind it.
        mainUi().reanudar1->trigger();
        QCOMPARE(runningClock(), u"running=1"_s);
        tickN(1, 100);
        QCOMPARE(state(), u"5:29.00 7:00.00 moves 12/11"_s);
        undoInPause();
        QCOMPARE(state(), u"5:29.00 7:00.00 moves 12/11"_s);
        QCOMPARE(runningClock(), u"running=1"_s);
    }

    void leavingWithoutOkChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << u"Cancel"_s;
        QTest::newRow("Escape") << u"Escape"_s;
        QTest::newRow("window manager") << u"close"_s;
    }
    void leavingWithoutOkChangesNothing()
    {
        QFETCH(QString, how);
        playSome();
        QVERIFY(openAdjust());
        const QString before = state();
        QVERIFY(retype(adjUi().minutos1, u"3"_s));
        QVERIFY(retype(adjUi().jugadas2, u"40"_s));
        if (how == u"Cancel")
            click(adjUi().cancelar);
        else if (how == u"Escape")
            QTest::keyClick(adjUi().minutos1, Qt::Key_Escape);
        else
            adjustWindow()->close();
        QVERIFY(!adjustWindow()->isVisible());
        QCOMPARE(state(), before);
        QCOMPARE(mainUi().tiempo1->text(), u"59:58"_s);
        QCOMPARE(runningClock(), u"running=none"_s);
        QVERIFY(messages.isEmpty());
        // Undo still reaches behind the cancelled window: P2's move is taken
        // back and the 0.25 s since it charged to P2's clock; still paused.
        mainUi().deshacer->trigger();
        QCOMPARE(state(), u"59:58.70 59:57.75 moves 1/0"_s);
        QCOMPARE(runningClock(), u"running=none"_s);
    }

    // The first refused field, in the order of the window, is reported.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("refused");
        QTest::addColumn<QString>("message");
        QTest::newRow("minutes 1 too many") << QStringList{u"256"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s} << 0
                                            << u"Los minutos del jugador 1 deben estar entre 0 y 255."_s;
        QTest::newRow("seconds 1 sixty") << QStringList{u"1"_s, u"60"_s, u"0"_s, u"1"_s, u"0"_s, u"0"_s} << 1
                                         << u"Los segundos del jugador 1 deben estar entre 0 y 59."_s;
        QTest::newRow("moves 1 negative") << QStringList{u"1"_s, u"0"_s, u"-1"_s, u"1"_s, u"0"_s, u"0"_s} << 2
                                          << u"Las jugadas del jugador 1 deben estar entre 0 y 999."_s;
        QTest::newRow("minutes 2 no number") << QStringList{u"1"_s, u"0"_s, u"0"_s, u"uno"_s, u"0"_s, u"0"_s} << 3
                                             << u"Los minutos del jugador 2 deben estar entre 0 y 255."_s;
        QTest::newRow("seconds 2 empty") << QStringList{u"1"_s, u"0"_s, u"0"_s, u"1"_s, u""_s, u"0"_s} << 4
                                         << u"Los segundos del jugador 2 deben estar entre 0 y 59."_s;
        QTest::newRow("moves 2 too many") << QStringList{u"1"_s, u"0"_s, u"0"_s, u"1"_s, u"0"_s, u"1000"_s} << 5
                                          << u"Las jugadas del jugador 2 deben estar entre 0 y 999."_s;
        QTest::newRow("first of two") << QStringList{u"1"_s, u"75"_s, u"0"_s, u"300"_s, u"0"_s, u"0"_s} << 1
                                      << u"Los segundos del jugador 1 deben estar entre 0 y 59."_s;
    }
    void refusals()
    {
        QFETCH(QStringList, typed);
        QFETCH(int, refused);
        QFETCH(QString, message);
        playSome();
        QVERIFY(openAdjust());
        adjustWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(adjustWindow()));
        const QString before = state();
        for (int i = 0; i < 6; ++i)
            field(i)->setText(typed[i]);
        click(adjUi().aceptar);
        QCOMPARE(messages, QStringList{error(message)});
        QVERIFY(adjustWindow()->isVisible());
        QCOMPARE(QApplication::focusWidget(), field(refused));
        QCOMPARE(field(refused)->selectedText(), typed[refused]);
        QCOMPARE(state(), before);
        QCOMPARE(runningClock(), u"running=none"_s);
        // Corrected, the same window applies.
        messages.clear();
        QVERIFY(retype(field(refused), refused % 3 == 2 ? u"4"_s : u"9"_s));
        for (int i = 0; i < 6; ++i)
            if (i != refused && (i % 3 == 1 ? typed[i].toInt() > 59 : typed[i].toInt() > 255))
                field(i)->setText(u"2"_s);
        click(adjUi().aceptar);
        QVERIFY(messages.isEmpty());
        QVERIFY(!adjustWindow()->isVisible());
    }

    // An arbiter may set the times before the first press too.
    void beforeTheGame()
    {
        QVERIFY(openAdjust());
        QCOMPARE(fields(), u"60 00 0 60 00 0"_s);
        QVERIFY(retype(adjUi().minutos2, u"45"_s));
        click(adjUi().aceptar);
        QCOMPARE(state(), u"60:00.00 45:00.00 moves 0/0"_s);
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);
        click(mainUi().start1);
        QCOMPARE(runningClock(), u"running=2"_s);
    }

    // "Detener los relojes" keeps the final times for the arbiter: while the
    // fallen flag stands no adjustment is taken, and the players are told.
    void refusedWhileAFallenFlagStands()
    {
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = {0, 1};
        setup.setup.control.flagFall = FlagFallAction::StopClocks;
        game()->applyConfiguration(setup);
        click(mainUi().start2);
        tickN(1, 100);
        QCOMPARE(game()->resultSide(), 1);
        messages.clear();
        const QString before = state();
        QVERIFY(!openAdjust());
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(u"bandera"_s), qPrintable(messages.first()));
        Adjustment adjustment;
        adjustment.time1 = {5, 0};
        game()->adjust(adjustment);
        QCOMPARE(state(), before);
    }
};

QTEST_MAIN(TestAdjustWindow)
#include "tst_adjustwindow.moc"
