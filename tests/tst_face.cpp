// SPDX-License-Identifier: GPL-3.0-or-later
// The face of the clock read as a player and a screen reader read it: the
// running clock raised and marked (checked in the pixels of a grab too),
// "EN PAUSA" and its keys, the result of a flag fall by name, each side's
// overtime and input under its clock, the move buttons after "reanudar", and
// the full-screen view with a half for each player.
#include "fullscreenview.h"
#include "windowtestfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QFrame>
#include <QImage>

using namespace Qt::StringLiterals;

class TestFace : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    // What a screen reader says a widget is called.
    static QString spoken(QWidget *widget)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }

    // The banner over the clocks as shown: its text, or "" when hidden.
    QString banner() const { return mainUi().aviso->isVisible() ? spoken(mainUi().aviso) : QString(); }

    // A new game on the given set-up, as the configuration's OK gives it.
    void setUp(int seconds, FlagFallAction flagFall = FlagFallAction::ResetClocks, Overtime overtime = Overtime::None)
    {
        GameSetup applied;
        Setup &setup = applied.setup;
        setup.time1 = setup.time2 = StartingTime{0, std::int8_t(seconds)};
        applied.shown1 = applied.shown2 = u"00:%1"_s.arg(seconds, 2, 10, QLatin1Char('0'));
        setup.control.flagFall = flagFall;
        setup.method.overtime = overtime;
        setup.method.periods = 5;
        setup.method.periodSeconds = 30;
        setup.method.canadianMoves = 25;
        setup.method.canadianMinutes = 5;
        game()->applyConfiguration(applied);
    }

    // How dark a pixel is: 0 black, 255 white.
    static int lightness(const QImage &image, int x, int y) { return image.pixelColor(x, y).lightness(); }

private Q_SLOTS:
    void init() { setUpWindows(); }
    void cleanup() { tearDownWindows(); }

    // --- who is on move ----------------------------------------------------

    void runningFaceStandsOut_data()
    {
        QTest::addColumn<int>("presses"); // 1: player 2 starts; 2: then player 1 moves
        QTest::addColumn<int>("side");
        QTest::newRow("player 1 on move") << 1 << 1;
        QTest::newRow("player 2 on move") << 2 << 2;
    }
    void runningFaceStandsOut()
    {
        QFETCH(int, presses);
        QFETCH(int, side);
        press(2);
        if (presses == 2)
            press(1);
        QCOMPARE(runningClock(), u"running=%1"_s.arg(side));

        QLabel *marks[] = {mainUi().marca1, mainUi().marca2};
        QCOMPARE(marks[side - 1]->text(), u"▶"_s);
        QCOMPARE(marks[2 - side]->text(), QString());
        QCOMPARE(spoken(marks[side - 1]), u"Reloj del jugador %1 en marcha"_s.arg(side));
        QCOMPARE(spoken(marks[2 - side]), u"Reloj del jugador %1 detenido"_s.arg(3 - side));

        // The running face has a thick dark frame: a few pixels in from its
        // left edge, halfway down, the grab is dark on the running face and
        // light on the stopped one; inside, the running face is lighter
        // than black and differs from the stopped face's ground.
        QGroupBox *boxes[] = {mainUi().GroupBox1, mainUi().GroupBox2};
        const QImage runningFace = boxes[side - 1]->grab().toImage();
        const QImage stoppedFace = boxes[2 - side]->grab().toImage();
        const int y = runningFace.height() / 2;
        QVERIFY2(lightness(runningFace, 3, y) < 60, "the running face's frame is thick and dark");
        QVERIFY2(lightness(stoppedFace, 3, y) > 150, "the stopped face has no thick frame");
        QVERIFY(runningFace.pixelColor(8, 8) != stoppedFace.pixelColor(8, 8));
        // The figures keep a ground of their face's colour.
        QCOMPARE(boxes[side - 1]->findChild<QLabel *>()->palette().color(QPalette::Window), runningFace.pixelColor(8, 8));
    }

    // --- a pause ---------------------------------------------------------------

    // Long names and a long result are made smaller (the result wrapped),
    // never cut, at the window's designed size.
    void longTextsStayWhole()
    {
        game()->setNames(u"Magdalena Fernández"_s, u"Bartolomé Echeverría"_s);
        setUp(1);
        press(2);
        tickN(1, 100); // Magdalena's flag
        QCOMPARE(banner(), u"Bandera de Magdalena Fernández: gana Bartolomé Echeverría"_s);
        for (QLabel *name : {mainUi().nombre1, mainUi().nombre2}) {
            name->grab(); // painted: fitted
            QVERIFY2(QFontMetrics(name->font()).horizontalAdvance(name->text()) <= name->contentsRect().width(),
                     qPrintable(name->text()));
        }
        QLabel *result = mainUi().aviso;
        result->grab();
        const QRect needed = QFontMetrics(result->font())
                                 .boundingRect(QRect(QPoint(), result->contentsRect().size()), Qt::TextWordWrap, result->text());
        QVERIFY2(needed.width() <= result->contentsRect().width() && needed.height() <= result->contentsRect().height(),
                 qPrintable(u"%1x%2 in %3x%4"_s.arg(needed.width()).arg(needed.height())
                                .arg(result->contentsRect().width()).arg(result->contentsRect().height())));
    }

    void pauseShownBesideTheClocks()
    {
        QCOMPARE(banner(), QString());
        press(2);
        mainUi().Pausa2->trigger();
        QCOMPARE(banner(), u"EN PAUSA"_s);
        // Between the move buttons, where the times stay whole.
        for (const QWidget *whole : {static_cast<QWidget *>(mainUi().GroupBox1), static_cast<QWidget *>(mainUi().GroupBox2),
                                     static_cast<QWidget *>(mainUi().Panel1), static_cast<QWidget *>(mainUi().Panel2)})
            QVERIFY2(!mainUi().aviso->geometry().intersects(whole->geometry()), qPrintable(whole->objectName()));
        mainUi().reanudar1->trigger();
        QCOMPARE(banner(), QString());
    }

    void pauseKeys_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("pauseKey");
        QTest::addColumn<int>("resumeKey");
        const int ctrlP = (Qt::CTRL | Qt::Key_P).toCombined(), ctrlR = (Qt::CTRL | Qt::Key_R).toCombined(),
                  pause = QKeyCombination(Qt::Key_Pause).toCombined();
        QTest::newRow("Ctrl+P, Ctrl+R") << false << ctrlP << ctrlR;
        QTest::newRow("the Pause key twice") << false << pause << pause;
        QTest::newRow("full screen: Ctrl+P, Ctrl+R") << true << ctrlP << ctrlR;
        QTest::newRow("full screen: the Pause key twice") << true << pause << pause;
    }
    void pauseKeys()
    {
        QFETCH(bool, fullScreen);
        QFETCH(int, pauseKey);
        QFETCH(int, resumeKey);
        // The menu shows the keys.
        QCOMPARE(mainUi().Pausa2->shortcut().toString(), u"Ctrl+P"_s);
        QCOMPARE(mainUi().reanudar1->shortcut().toString(), u"Ctrl+R"_s);
        if (fullScreen) {
            index()->toggleFullScreen();
            QTRY_VERIFY(index()->isFullScreen());
        }
        index()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(index()));
        press(2);
        const auto key = [this](int combination) {
            const QKeyCombination keys = QKeyCombination::fromCombined(combination);
            QTest::keyClick(index(), keys.key(), keys.keyboardModifiers());
        };
        key(pauseKey);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(banner(), u"EN PAUSA"_s);
        QCOMPARE(game()->runState(), Game::RunState::Paused);
        key(resumeKey);
        QCOMPARE(runningClock(), u"running=1"_s);
        QCOMPARE(banner(), QString());
        // No key was taken for a player's.
        QCOMPARE(estado().turno, 1);
    }

    // --- the result ----------------------------------------------------------

    void resultStaysShown_data()
    {
        QTest::addColumn<FlagFallAction>("action");
        QTest::addColumn<QString>("buttonsAfter");
        // "Reiniciar los relojes": the next game can begin with either
        // player's press.
        QTest::newRow("clocks reset") << FlagFallAction::ResetClocks << u"start1=on start2=on"_s;
        // "Detener los relojes": no button acts, none looks as if it did.
        QTest::newRow("clocks stopped") << FlagFallAction::StopClocks << u"start1=off start2=off"_s;
    }
    void resultStaysShown()
    {
        QFETCH(FlagFallAction, action);
        game()->setNames(u" Luis "_s, u" Ana "_s);
        setUp(1, action);
        press(2);
        tickN(1, 100);
        // The message box as it always was.
        QCOMPARE(messages, QStringList{info(u"El jugador 2 ha vencido"_s)});
        QCOMPARE(banner(), u"Bandera de Luis: gana Ana"_s);
        QCOMPARE(mainUi().marca1->text(), u"✗"_s);
        QCOMPARE(spoken(mainUi().marca1), u"Bandera del jugador 1 caída"_s);
        QCOMPARE(mainUi().marca2->text(), QString());
        QTEST(moveButtons(), "buttonsAfter");
        // The flags keep their colours.
        QCOMPARE(mainUi().bandera1->brushColor(), kRed);
        QCOMPARE(mainUi().bandera2->brushColor(), kLime);

        // It stays until the next game starts.
        mainUi().reanudar1->trigger();
        QCOMPARE(banner(), u"Bandera de Luis: gana Ana"_s);
        if (action == FlagFallAction::ResetClocks)
            press(1);
        else
            setUp(1, action);
        QCOMPARE(banner(), QString());
        QCOMPARE(mainUi().marca1->text(), QString());
    }

    void resultNamesAnEmptyNameByNumber()
    {
        game()->setNames(u"  "_s, u"Ana"_s);
        setUp(1);
        press(1);
        tickN(2, 100);
        QCOMPARE(banner(), u"Bandera de Ana: gana Jugador 1"_s);
    }

    // --- overtime ----------------------------------------------------------------

    void overtimeOfBothSides_data()
    {
        QTest::addColumn<Overtime>("overtime");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("inPeriod");
        QTest::newRow("byo-yomi") << Overtime::ByoYomi << u"Tiempo principal · Byo-yomi 5 × 0:30"_s
                                  << u"Periodo · Byo-yomi 5 × 0:30"_s;
        QTest::newRow("Canadian") << Overtime::Canadian << u"Tiempo principal · Canadiense 25 en 5:00"_s
                                  << u"Periodo · Canadiense 25 en 4:58"_s;
    }
    void overtimeOfBothSides()
    {
        QFETCH(Overtime, overtime);
        QFETCH(QString, before);
        QFETCH(QString, inPeriod);
        setUp(1, FlagFallAction::ResetClocks, overtime);
        QCOMPARE(spoken(mainUi().estado1), before);
        QCOMPARE(spoken(mainUi().estado2), before);
        press(2);
        // One second of main time, then a second and a half of the period.
        tickN(1, 100 + 150);
        QCOMPARE(spoken(mainUi().estado1), inPeriod);
        // The side that waits shows its own overtime meanwhile.
        QCOMPARE(spoken(mainUi().estado2), before);
        press(1);
        tickN(2, 10);
        QCOMPARE(spoken(mainUi().estado2), before);
    }

    void noOvertimeNoLine()
    {
        setUp(5);
        QCOMPARE(spoken(mainUi().estado1), QString());
        QCOMPARE(spoken(mainUi().estado2), QString());
    }

    // --- the input ---------------------------------------------------------------

    void keysUnderTheClocks()
    {
        QVERIFY(assignKeys(u"a"_s, u" "_s));
        QCOMPARE(spoken(mainUi().estado1), u"Tecla: a"_s);
        QCOMPARE(spoken(mainUi().estado2), u"Tecla: Espacio"_s);
        // Back to the mouse: no key line.
        QVERIFY(openConfiguration());
        click(confUi().mouse);
        click(confUi().cancelar);
        QCOMPARE(spoken(mainUi().estado1), QString());
    }

    // After "reanudar" only the button of the clock that runs takes a press.
    void resumeOpensTheRunningButtonOnly_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("player 1's clock") << 1;
        QTest::newRow("player 2's clock") << 2;
    }
    void resumeOpensTheRunningButtonOnly()
    {
        QFETCH(int, side);
        press(2);
        if (side == 2)
            press(1);
        mainUi().Pausa2->trigger();
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);
        mainUi().reanudar1->trigger();
        QCOMPARE(moveButtons(), side == 1 ? u"start1=on start2=off"_s : u"start1=off start2=on"_s);
        press(3 - side);
        QCOMPARE(runningClock(), u"running=%1"_s.arg(side));
        press(side);
        QCOMPARE(runningClock(), u"running=%1"_s.arg(3 - side));
    }

    // --- full screen -------------------------------------------------------------

    // --- what a screen reader hears ------------------------------------------

    // Each time label's name says the time in words, as does its description
    // with whose clock it is, and both follow the clock once a second; the hundredths keep one fixed name while their
    // text changes, so a label tells a screen reader nothing of them (Qt
    // tells of a label's new text only when it has no name of its own). The
    // events themselves are counted over the real accessibility bus by
    // scripts/checks/accessibility.py.
    void screenReaderHearsTheTimeInWords()
    {
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = StartingTime{5, 30};
        setup.shown1 = setup.shown2 = u"05:30"_s;
        game()->applyConfiguration(setup);
        QCOMPARE(spoken(mainUi().tiempo1), u"cinco minutos treinta segundos"_s);
        QCOMPARE(mainUi().tiempo1->accessibleDescription(), u"Reloj del jugador 1: cinco minutos treinta segundos"_s);
        QCOMPARE(spoken(mainUi().centesimas1), u"Centésimas del jugador 1"_s);

        const QString hundredths = mainUi().centesimas1->text();
        press(2);
        tickN(1, 101); // a second and a hundredth of player 1's clock

        QCOMPARE(mainUi().tiempo1->text(), u"05:28"_s);
        QCOMPARE(spoken(mainUi().tiempo1), u"cinco minutos veintiocho segundos"_s);
        QCOMPARE(mainUi().tiempo1->accessibleDescription(),
                 u"Reloj del jugador 1: cinco minutos veintiocho segundos"_s);
        QVERIFY(mainUi().centesimas1->text() != hundredths);
        QCOMPARE(mainUi().centesimas1->accessibleName(), u"Centésimas del jugador 1"_s);
        QCOMPARE(mainUi().centesimas2->accessibleName(), u"Centésimas del jugador 2"_s);
    }

    // Tab takes the focus from one face's time to the other's, where a
    // screen reader reads it; the players' keys still reach the game.
    void facesTakeTheFocusByTab()
    {
        index()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(index()));
        mainUi().tiempo1->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(mainUi().tiempo1->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(mainUi().tiempo2->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(mainUi().tiempo1->hasFocus());

        game()->setInputMode(InputMode::Keys);
        game()->setKey(2, u'm');
        QTest::keyClicks(QApplication::focusWidget(), u"m"_s);
        QCOMPARE(runningClock(), u"running=1"_s);
    }

    void fullScreenHalves()
    {
        game()->setNames(u"María José Fernández"_s, u"Ana"_s);
        // "05:00" on both sides.
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = StartingTime{5, 0};
        setup.shown1 = setup.shown2 = u"05:00"_s;
        game()->applyConfiguration(setup);
        index()->toggleFullScreen();
        QTRY_VERIFY(index()->isFullScreen());
        FullScreenView *view = index()->fullScreenView();
        QTRY_VERIFY(view->isVisible());
        // The test's screen is 1280x720 (screen-1280x720.json).
        QTRY_COMPARE(view->size(), QSize(1280, 720));
        QCoreApplication::processEvents();

        QCOMPARE(spoken(view->timeLabel(1)), u"cinco minutos"_s);
        QCOMPARE(view->hundredthsLabel(2)->text(), u"00"_s);
        QCOMPARE(spoken(view->hundredthsLabel(2)), u"Centésimas del jugador 2 en pantalla completa"_s);
        QCOMPARE(view->timeLabel(1)->accessibleDescription(),
                 u"Tiempo del jugador 1 en pantalla completa: cinco minutos"_s);
        QCOMPARE(spoken(view->nameLabel(1)), u"María José Fernández"_s);
        QCOMPARE(view->half(1)->geometry(), QRect(0, 0, 640, 720));
        QCOMPARE(view->half(2)->geometry(), QRect(640, 0, 640, 720));

        // The digits' ink, measured in a grab: at least a fifth of 720.
        const QImage time = view->timeLabel(1)->grab().toImage();
        const QColor ground = time.pixelColor(0, 0);
        int top = time.height(), bottom = -1;
        for (int y = 0; y < time.height(); ++y) {
            for (int x = 0; x < time.width(); ++x) {
                if (qAbs(time.pixelColor(x, y).lightness() - ground.lightness()) > 100) {
                    top = std::min(top, y);
                    bottom = y;
                    break;
                }
            }
        }
        QVERIFY2(bottom - top + 1 >= 144, qPrintable(u"digits %1 px tall"_s.arg(bottom - top + 1)));
        // The hundredths are smaller than the time.
        QVERIFY(view->hundredthsLabel(1)->font().pixelSize() < view->timeLabel(1)->font().pixelSize());
        // The whole name fits its half.
        const QFontMetrics nameMetrics(view->nameLabel(1)->font());
        for (const QString &word : {u"María"_s, u"José"_s, u"Fernández"_s})
            QVERIFY(nameMetrics.horizontalAdvance(word) <= view->nameLabel(1)->width());

        // A click on the half of the player on move ends his move; on the
        // other half it does nothing.
        press(2);
        QCOMPARE(runningClock(), u"running=1"_s);
        QCOMPARE(spoken(view->markLabel(1)), u"Reloj del jugador 1 en marcha"_s);
        QTest::mouseClick(view->half(2), Qt::LeftButton, Qt::NoModifier, view->half(2)->rect().center());
        QCOMPARE(runningClock(), u"running=1"_s);
        QTest::mouseClick(view->half(1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(runningClock(), u"running=2"_s);

        // Paused: the banner across both halves, over neither time.
        mainUi().Pausa2->trigger();
        QVERIFY(view->banner()->isVisible());
        QCOMPARE(spoken(view->banner()), u"EN PAUSA"_s);
        const auto inView = [view](const QWidget *widget) { return QRect(widget->mapTo(view, QPoint()), widget->size()); };
        for (int n : {1, 2}) {
            QVERIFY(!inView(view->banner()).intersects(inView(view->timeLabel(n))));
            QVERIFY(!inView(view->banner()).intersects(inView(view->hundredthsLabel(n))));
        }

        // Escape returns to the window.
        QTest::keyClick(index(), Qt::Key_Escape);
        QTRY_VERIFY(!index()->isFullScreen());
        QVERIFY(!view->isVisible());
    }
};

QTEST_MAIN(TestFace)
#include "tst_face.moc"
