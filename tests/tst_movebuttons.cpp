// SPDX-License-Identifier: GPL-3.0-or-later
// The main window says what is going on: the time control in force and a
// pause in the line under the clocks, move buttons that look enabled or
// disabled on any widget style, and hands that press their buttons.
#include "movebuttons.h"
#include "windowtestfixture.h"

#include <QApplication>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

class TestMoveButtons : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    QString statusLine() const { return mainUi().jugadas->text(); }
    QPushButton *button(int n) const { return n == 1 ? mainUi().start1 : mainUi().start2; }
    QLabel *hand(int n) const { return n == 1 ? mainUi().Image1 : mainUi().Image2; }

    // The colour in the middle of a button as painted.
    static QColor middleColour(QWidget *widget)
    {
        const QImage image = widget->grab().toImage();
        return image.pixelColor(image.rect().center());
    }
    static bool isGreen(const QColor &c) { return c.green() > c.red() + 60 && c.green() > c.blue() + 60; }

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    // --- the status line -------------------------------------------------------

    void statusLineShowsTheControlAndThePause()
    {
        QCOMPARE(statusLine(), u"60+0 · Jugadas: 0 · 0"_s); // at start-up
        QVERIFY(applyTimes(u"3"_s, u"0"_s, u"3"_s, u"0"_s, u"2"_s));
        QCOMPARE(statusLine(), u"3+2, incremento también en la pulsación inicial · Jugadas: 0 · 0"_s);
        click(button(1)); // the starting press
        QCOMPARE(statusLine(), u"3+2, incremento también en la pulsación inicial · Jugadas: 0 · 0"_s);
        mainUi().Pausa2->trigger();
        QCOMPARE(statusLine(), u"En pausa · 3+2, incremento también en la pulsación inicial · Jugadas: 0 · 0"_s);
        mainUi().reanudar1->trigger();
        QCOMPARE(statusLine(), u"3+2, incremento también en la pulsación inicial · Jugadas: 0 · 0"_s);
        // "Configuración" pauses; the increment switch is in force at once
        QVERIFY(openConfiguration());
        QCOMPARE(statusLine(), u"En pausa · 3+2, incremento también en la pulsación inicial · Jugadas: 0 · 0"_s);
        click(confUi().usarinc);
        QCOMPARE(statusLine(), u"En pausa · 3+0 · Jugadas: 0 · 0"_s);
        click(confUi().cancelar);
        // a press resumes the game
        click(button(2));
        QCOMPARE(statusLine(), u"3+0 · Jugadas: 0 · 1"_s);
        // "Ajustar tiempos…" pauses too
        mainUi().ajustar->trigger();
        QCOMPARE(statusLine(), u"En pausa · 3+0 · Jugadas: 0 · 1"_s);
        QCOMPARE(messages, QStringList());
    }

    // --- the hands --------------------------------------------------------------

    void handPressesItsButton_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("player 1's hand") << 1;
        QTest::newRow("player 2's hand") << 2;
    }
    void handPressesItsButton()
    {
        QFETCH(int, side);
        // disabled (key mode turns both off): the hand does nothing
        game()->setInputMode(InputMode::Keys);
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);
        QTest::mouseClick(hand(side), Qt::LeftButton);
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(estado().turno, 0);
        // enabled: the hand is the button
        game()->setInputMode(InputMode::Mouse);
        QVERIFY(applyTimes(u"5"_s, u"0"_s, u"5"_s, u"0"_s));
        QTest::mouseClick(hand(side), Qt::LeftButton);
        QCOMPARE(runningClock(), u"running=%1"_s.arg(3 - side));
        QCOMPARE(moveButtons(), side == 1 ? u"start1=off start2=on"_s : u"start1=on start2=off"_s);
        // and now that the button is disabled, its hand does nothing
        QTest::mouseClick(hand(side), Qt::LeftButton);
        QCOMPARE(runningClock(), u"running=%1"_s.arg(3 - side));
        QCOMPARE(hand(3 - side)->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!hand(side)->testAttribute(Qt::WA_SetCursor));
    }

    // --- the press that switches --------------------------------------------------

    // A move button acts when it goes down: the ticks while it is held are
    // the opponent's, and the release does nothing more. A button pressed
    // and dragged off before release still moved.
    void buttonActsWhenItGoesDown_data()
    {
        QTest::addColumn<bool>("releaseOnTheButton");
        QTest::newRow("released on the button") << true;
        QTest::newRow("dragged off") << false;
    }
    void buttonActsWhenItGoesDown()
    {
        QFETCH(bool, releaseOnTheButton);
        QVERIFY(applyTimes(u"5"_s, u"0"_s, u"5"_s, u"0"_s));
        click(button(2)); // player 2 starts player 1's clock
        tickN(1, 300);
        const QPoint middle = button(1)->rect().center();
        QTest::mousePress(button(1), Qt::LeftButton, Qt::NoModifier, middle);
        QCOMPARE(runningClock(), u"running=2"_s);
        QCOMPARE(left(1), 29700);
        tickN(2, 12); // held down for 0.12 s: player 2's time
        QTest::mouseRelease(button(1), Qt::LeftButton, Qt::NoModifier,
                            releaseOnTheButton ? middle : QPoint(-20, -20));
        QCOMPARE(runningClock(), u"running=2"_s);
        QCOMPARE(left(1), 29700);
        QCOMPARE(left(2), 29988);
        QCOMPARE(int(estado().record.size()), 1);
    }

    // --- the buttons' look -------------------------------------------------------

    void enabledButtonStandsOut_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Fusion") << u"Fusion"_s;
        QTest::newRow("Windows") << u"Windows"_s;
    }
    void enabledButtonStandsOut()
    {
        QFETCH(QString, style);
        QVERIFY(QStyleFactory::keys().contains(style, Qt::CaseInsensitive));
        QStyle *const previous = QApplication::style();
        const QString previousName = previous->name();
        QApplication::setStyle(style);
        const QRect place1 = button(1)->geometry(), place2 = button(2)->geometry();
        QVERIFY(applyTimes(u"5"_s, u"0"_s, u"5"_s, u"0"_s));
        click(button(1)); // player 1 starts: only player 2's button takes a press
        QCOMPARE(moveButtons(), u"start1=off start2=on"_s);
        const QColor off = middleColour(button(1)), on = middleColour(button(2));
        QApplication::setStyle(previousName);
        QVERIFY2(isGreen(on), qPrintable(on.name()));
        QVERIFY2(!isGreen(off), qPrintable(off.name()));
        // and the buttons stay where they were designed
        QCOMPARE(button(1)->geometry(), place1);
        QCOMPARE(button(2)->geometry(), place2);
        QCOMPARE(button(1)->styleSheet(), MoveButtons::styleSheet());
    }
};

QTEST_MAIN(TestMoveButtons)
#include "tst_movebuttons.moc"
