// SPDX-License-Identifier: GPL-3.0-or-later
// The low-time warning in the main window: the running clock's figures turn
// red when it goes below its threshold (here the automatic 10 s of a short
// game) and one warning sound is asked for, none with "Sonido" off; the
// figures go back to their colour when time is added above the threshold
// (an increment, an adjustment, a new game, an undo).
#include "sound.h"
#include "windowtestfixture.h"

#include <QImage>

using namespace Qt::StringLiterals;

class TestWarningWindow : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    int lowTimeSounds = 0;

    QLabel *tiempo(int n) const { return n == 1 ? mainUi().tiempo1 : mainUi().tiempo2; }
    QLabel *centesimas(int n) const { return n == 1 ? mainUi().centesimas1 : mainUi().centesimas2; }

    // Red of any lightness, as a light or a dark desktop has it readable.
    static bool isRed(const QColor &c)
    {
        const int hue = c.hslHue();
        return hue >= 0 && (hue <= 10 || hue >= 350) && c.hslSaturation() > 200;
    }

    // "red", "normal" (the colour of the clock's group box) or "mixed".
    QString colour(int n) const
    {
        const QColor normal = (n == 1 ? mainUi().GroupBox1 : mainUi().GroupBox2)->palette().color(QPalette::WindowText);
        const auto of = [&](const QLabel *label) {
            const QColor c = label->palette().color(QPalette::WindowText);
            return isRed(c) ? u"red"_s : c == normal ? u"normal"_s : c.name();
        };
        const QString a = of(tiempo(n)), b = of(centesimas(n));
        return a == b ? a : u"mixed (%1, %2)"_s.arg(a, b);
    }
    QString colours() const { return u"clock1=%1 clock2=%2"_s.arg(colour(1), colour(2)); }

    // The label as painted on the screen holds red figures on its own background.
    static bool paintsRed(QLabel *label)
    {
        const QImage image = label->grab().toImage();
        const QColor background = label->palette().color(QPalette::Window);
        bool red = false, opaque = true;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red = red || isRed(c);
                opaque = opaque && c.alpha() == 255;
            }
        }
        return red && opaque && image.pixelColor(0, 0) == background;
    }

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
        lowTimeSounds = 0;
        setSoundObserver([this](SoundEvent event) { lowTimeSounds += event == SoundEvent::LowTime; });
    }
    void cleanup()
    {
        setSoundObserver({});
        tearDownWindows();
    }

    // 0:12 each (threshold 10 s), increment 3 s. P2 starts; P1's clock
    // crosses 10 s after 2.01 s: red and one sound, however long it stays
    // below; P1's increment lifts it back to its colour; the next crossing
    // warns again.
    void turnsRedOnceAndBack()
    {
        QVERIFY(applyTimes(u"0"_s, u"12"_s, u"0"_s, u"12"_s, u"3"_s));
        click(mainUi().start2);
        tickN(1, 200);
        QCOMPARE(colours(), u"clock1=normal clock2=normal"_s);
        QCOMPARE(lowTimeSounds, 0);
        tickN(1, 1);
        QCOMPARE(centesimas(1)->text(), u"99"_s);
        QCOMPARE(colours(), u"clock1=red clock2=normal"_s);
        QCOMPARE(lowTimeSounds, 1);
        QVERIFY(paintsRed(centesimas(1)));
        QVERIFY(paintsRed(tiempo(1)));
        QVERIFY(!paintsRed(centesimas(2)));
        tickN(1, 150);
        QCOMPARE(lowTimeSounds, 1);
        QCOMPARE(centesimas(1)->text(), u"49"_s);
        QVERIFY(paintsRed(centesimas(1))); // "49" painted red once...

        click(mainUi().start1); // 8.49 + 3 = 11.49
        QCOMPARE(colours(), u"clock1=normal clock2=normal"_s);
        QCOMPARE(centesimas(1)->text(), u"49"_s);
        QVERIFY(!paintsRed(centesimas(1))); // ...and now in the normal colour
        click(mainUi().start2);
        tickN(1, 150);
        QCOMPARE(colours(), u"clock1=red clock2=normal"_s);
        QCOMPARE(lowTimeSounds, 2);
        QVERIFY(messages.isEmpty());
    }

    void silentWithSoundOff()
    {
        mainUi().sonido->trigger();
        QVERIFY(applyTimes(u"0"_s, u"12"_s, u"0"_s, u"12"_s));
        click(mainUi().start1);
        tickN(2, 300);
        QCOMPARE(colours(), u"clock1=normal clock2=red"_s);
        QCOMPARE(lowTimeSounds, 0);
    }

    // What brings the colour back besides an increment.
    void backWhenTimeIsAdded_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("adjustment") << u"adjust"_s;
        QTest::newRow("new configuration") << u"apply"_s;
        QTest::newRow("flag fall and new game") << u"flag fall"_s;
        QTest::newRow("undo") << u"undo"_s;
    }
    void backWhenTimeIsAdded()
    {
        QFETCH(QString, how);
        QVERIFY(applyTimes(u"0"_s, u"12"_s, u"0"_s, u"12"_s));
        click(mainUi().start2);
        tickN(1, 100);
        click(mainUi().start1);
        tickN(2, 300);
        QCOMPARE(colours(), u"clock1=normal clock2=red"_s);
        if (how == u"adjust") {
            mainUi().ajustar->trigger();
            QVERIFY(retype(adjustWindow()->ui.segundos2, u"30"_s));
            click(adjustWindow()->ui.aceptar);
            QVERIFY(!adjustWindow()->isVisible());
        } else if (how == u"apply") {
            QVERIFY(applyTimes(u"0"_s, u"12"_s, u"0"_s, u"12"_s));
        } else if (how == u"flag fall") {
            tickN(2, 900);
            QCOMPARE(messages, QStringList{info(u"El jugador 1 ha vencido"_s)});
        } else {
            undoInPause(); // P1's move taken back: P1 charged 3 s, 8.00 left
            QCOMPARE(colours(), u"clock1=red clock2=normal"_s);
            QCOMPARE(lowTimeSounds, 2);
            return;
        }
        QCOMPARE(colours(), u"clock1=normal clock2=normal"_s);
        QVERIFY(!paintsRed(centesimas(2)));
    }

    // A threshold of its own for a long game: a tenth of 5 minutes is 30 s.
    void thresholdFollowsTheStartingTime()
    {
        QVERIFY(applyTimes(u"5"_s, u"0"_s, u"5"_s, u"0"_s));
        mainUi().ajustar->trigger();
        QVERIFY(retype(adjustWindow()->ui.segundos1, u"31"_s));
        QVERIFY(retype(adjustWindow()->ui.minutos1, u"0"_s));
        click(adjustWindow()->ui.aceptar);
        click(mainUi().start2);
        tickN(1, 100);
        QCOMPARE(colours(), u"clock1=normal clock2=normal"_s);
        tickN(1, 1);
        QCOMPARE(colours(), u"clock1=red clock2=normal"_s);
        QCOMPARE(lowTimeSounds, 1);
    }
};

QTEST_MAIN(TestWarningWindow)
#include "tst_warningwindow.moc"
