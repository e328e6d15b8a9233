// SPDX-License-Identifier: GPL-3.0-or-later
// The faces read on any desktop scheme: under a light, a dark and a
// high-contrast palette, in every state of the clocks (stopped, running, low,
// flag fallen, paused), in the main window and in full screen, every figure,
// name, mark and banner stands at least 7:1 against its ground, measured in
// the pixels the clock paints. And in full screen the flag-fall box opens
// where it covers neither the result nor the times.
#include "fullscreenview.h"
#include "windowtestfixture.h"

#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

enum class Scheme { Light, Dark, HighContrast };
// Low and FlagFallen start from a game set-up of their own in reach(); the other three states use
// the game as the fixture leaves it.
enum class FaceState { Stopped, Running, Low, FlagFallen, Paused };

// A dark desktop as qt6ct's "darker" colour scheme paints it.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::Text, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::BrightText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
    p.setColor(QPalette::Midlight, QColor(0x3c, 0x3c, 0x3c));
    p.setColor(QPalette::Mid, QColor(0x5e, 0x5e, 0x5e));
    p.setColor(QPalette::Dark, QColor(0x23, 0x23, 0x23));
    p.setColor(QPalette::Shadow, QColor(0x14, 0x14, 0x14));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::ToolTipBase, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ToolTipText, QColor(0xff, 0xff, 0xff));
    // A setColor() without a group sets the role in all the colour groups, so the disabled greys
    // must come after the lines above, or those would paint over them.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

// Black ground, white and yellow text.
QPalette highContrastPalette()
{
    QPalette p;
    for (QPalette::ColorRole ground : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                                       QPalette::ToolTipBase, QPalette::Dark, QPalette::Shadow})
        p.setColor(ground, Qt::black);
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::BrightText,
                                     QPalette::ToolTipText, QPalette::Light, QPalette::Midlight})
        p.setColor(text, Qt::white);
    p.setColor(QPalette::Text, Qt::yellow);
    // Against black this grey gives about 0.266 / 0.05, or 5.3:1, so a face text drawn in Mid
    // would miss the 7:1 asked below. White gives 21:1 and yellow about 19.6:1.
    p.setColor(QPalette::Mid, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// WCAG's relative luminance of an sRGB colour.
double luminance(QRgb rgb)
{
    // Undoes the sRGB curve for one channel, 0 to 255. Up to 10 (10 / 255 = 0.0392) a channel
    // falls on the straight piece, from 11 (0.0431) on the power curve.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// The order of the two colours doesn't matter: the lighter goes on top, so the result runs from 1
// for equal luminance to 21 for white on black. The 0.05 also keeps a black ground from dividing
// by zero. White on the dark palette's 0x35 grey gives 1.05 / 0.0856, about 12.3:1.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a text shows against its ground in a picture: the ground is the
// picture's most frequent colour, the text its colour farthest from it.
struct Reading
{
    // The defaults describe a picture where nothing stands out: a ratio of 1, the lowest
    // contrast() can give.
    QRgb ground = 0;
    QRgb text = 0;
    double ratio = 1;
};

// Two passes over a count of the picture's colours: the first finds the ground, the second
// measures the colours against it. The ground has to cover more pixels than any other single
// colour, so the picture should be a label's area and not a whole window, where another surface
// could outnumber it.
Reading read(const QImage &picture)
{
    // The alpha byte is forced to opaque in the keys, so pixels of one colour are counted together
    // whatever their alpha.
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    }
    Reading reading;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            reading.ground = it.key();
        }
    }
    // In a picture of one colour the loop below finds nothing better, so text equals ground and
    // the ratio stays 1. A label whose text isn't painted therefore comes out as a fault and
    // doesn't pass unnoticed.
    reading.text = reading.ground;
    // The farthest colour is taken, not an average: pixels on a glyph's smoothed edge mix text and
    // ground and as a rule stand out less than a full stroke.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(it.key(), reading.ground);
        if (ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.text = it.key();
        }
    }
    return reading;
}

// The label as the screen shows it: its parent painted with everything on
// it, within the label's text area.
QImage shown(const QLabel *label)
{
    // The contents rectangle is in the label's own coordinates, the grab in its parent's. For a
    // label at 40,10 whose contents begin at 2,2, the area begins at 42,12. The label must have a
    // parent widget.
    const QRect area = label->contentsRect().translated(label->pos());
    return label->parentWidget()->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// The switch has no default, so a compiler can warn about a scheme added without a name; the
// return after it serves values outside the enumeration.
const char *name(Scheme scheme)
{
    switch (scheme) {
    case Scheme::Light: return "light";
    case Scheme::Dark: return "dark";
    case Scheme::HighContrast: return "high contrast";
    }
    return "";
}

const char *name(FaceState state)
{
    switch (state) {
    case FaceState::Stopped: return "stopped";
    case FaceState::Running: return "running";
    case FaceState::Low: return "low time";
    case FaceState::FlagFallen: return "flag fallen";
    case FaceState::Paused: return "paused";
    }
    return "";
}

} // namespace

// QObject has to be the first base, as moc requires. The windows are built anew for each test and
// data row, but the palette belongs to the application and outlasts them.
class TestFaceColours : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    QPalette m_light;

    QPalette palette(Scheme scheme) const
    {
        switch (scheme) {
        case Scheme::Light: return m_light;
        case Scheme::Dark: return darkPalette();
        case Scheme::HighContrast: return highContrastPalette();
        }
        return m_light;
    }

    // A new game of the given seconds each, as the configuration's OK gives it.
    void setUp(int seconds, FlagFallAction flagFall = FlagFallAction::ResetClocks)
    {
        GameSetup applied;
        // The seconds must fit both an int8 and the two digits of the shown text: 1 is shown as
        // 00:01 and 20 as 00:20.
        applied.setup.time1 = applied.setup.time2 = StartingTime{0, std::int8_t(seconds)};
        applied.shown1 = applied.shown2 = u"00:%1"_s.arg(seconds, 2, 10, QLatin1Char('0'));
        applied.setup.control.flagFall = flagFall;
        game()->applyConfiguration(applied);
    }

    // Brings the game into the state; player 1's clock is the one that runs,
    // goes low or falls.
    void reach(FaceState state)
    {
        switch (state) {
        case FaceState::Stopped:
            break;
        case FaceState::Running:
            press(2);
            tickN(1, 150);
            break;
        case FaceState::Low:
            // Twenty seconds each: low under ten.
            setUp(20);
            press(2);
            // A tick takes a hundredth of a second: 2000 - 1150 leaves 850, or 8.5 seconds, under
            // the ten.
            tickN(1, 1150);
            QVERIFY(game()->isLow(1));
            break;
        case FaceState::FlagFallen:
            // The fallen clock stays at 00:00, red.
            setUp(1, FlagFallAction::StopClocks);
            press(2);
            // A hundred ticks use up exactly the one second. The single recorded message then
            // shows that the flag did fall.
            tickN(1, 100);
            QCOMPARE(messages.size(), 1);
            break;
        case FaceState::Paused:
            press(2);
            tickN(1, 150);
            mainUi().Pausa2->trigger();
            QVERIFY(game()->canResume());
            break;
        }
    }

    // Every text of the faces that shows something, as the screen shows it.
    QList<QLabel *> windowTexts() const
    {
        QList<QLabel *> texts{mainUi().tiempo1, mainUi().centesimas1, mainUi().tiempo2, mainUi().centesimas2,
                              mainUi().nombre1, mainUi().nombre2};
        // The lists leave out a label with nothing to show, since textsStandOut() fails on an
        // empty text.
        if (mainUi().aviso->isVisible())
            texts.append(mainUi().aviso);
        return texts;
    }
    QList<QLabel *> fullScreenTexts() const
    {
        FullScreenView *view = index()->fullScreenView();
        QList<QLabel *> texts;
        for (int n = 1; n <= 2; ++n) {
            texts << view->timeLabel(n) << view->hundredthsLabel(n) << view->nameLabel(n);
            if (!view->markLabel(n)->text().isEmpty())
                texts << view->markLabel(n);
        }
        if (view->banner()->isVisible())
            texts.append(view->banner());
        return texts;
    }

    // A wait that fails here returns from this helper only, and the caller goes on.
    // textsStandOut() notices it through currentTestFailed().
    void enterFullScreen()
    {
        index()->toggleFullScreen();
        QTRY_VERIFY(index()->isFullScreen());
        QTRY_VERIFY(index()->fullScreenView()->isVisible());
        // The test's screen is 1280x720 (screen-1280x720.json).
        QTRY_COMPARE(index()->fullScreenView()->size(), QSize(1280, 720));
        // Delivers the layout and paint events still queued, so that positions and colours are
        // measured on the finished view.
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Fusion takes its colours from the palette, so the pixels follow the schemes set here and
        // not a native theme. The light palette is asked of the style just set, hence the order.
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        m_light = QApplication::style()->standardPalette();
    }
    void init() { setUpWindows(); }
    void cleanup()
    {
        tearDownWindows();
        // Without this the next row's windows would be built under the last row's scheme, and
        // would no longer see a change of scheme while open.
        QApplication::setPalette(m_light);
    }

    // --- contrast ----------------------------------------------------------------

    void textsStandOut_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<FaceState>("state");
        QTest::addColumn<bool>("fullScreen");
        // Two places, three schemes and five states make 30 rows, named like "dark, low time, full
        // screen".
        for (bool fullScreen : {false, true}) {
            for (Scheme scheme : {Scheme::Light, Scheme::Dark, Scheme::HighContrast}) {
                for (FaceState state : {FaceState::Stopped, FaceState::Running, FaceState::Low, FaceState::FlagFallen,
                                        FaceState::Paused})
                    QTest::addRow("%s, %s, %s", name(scheme), name(state), fullScreen ? "full screen" : "window")
                        << scheme << state << fullScreen;
            }
        }
    }
    void textsStandOut()
    {
        QFETCH(Scheme, scheme);
        QFETCH(FaceState, state);
        QFETCH(bool, fullScreen);
        // The desktop's scheme changes while the clock is open.
        QApplication::setPalette(palette(scheme));
        QCoreApplication::processEvents();
        if (fullScreen)
            enterFullScreen();
        // The state is reached with full screen already open, so the faces there have to take the
        // changes while they are shown.
        reach(state);
        // A failed check inside reach() or enterFullScreen() ends just that helper; without this
        // test the pixels of a wrong state would be measured.
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();

        // Weak texts are gathered and reported together after the loop, so one run names them all
        // instead of stopping at the first.
        QStringList figures, faults;
        for (QLabel *text : fullScreen ? fullScreenTexts() : windowTexts()) {
            QVERIFY2(!text->text().trimmed().isEmpty(), qPrintable(text->objectName()));
            const Reading reading = read(shown(text));
            const QString line = u"%1 %2 on %3: %4:1"_s.arg(text->objectName(), QColor(reading.text).name(),
                                                              QColor(reading.ground).name())
                                     .arg(reading.ratio, 0, 'f', 1);
            figures.append(line);
            // The unrounded ratio is compared: 6.96 is printed as 7.0:1 and still counts as a
            // fault.
            if (reading.ratio < 7.0)
                faults.append(line);
        }
        qInfo("%s", qPrintable(figures.join(u", "_s)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }

    // --- the flag-fall box in full screen -------------------------------------------

    void flagFallBoxBesideTheResult()
    {
        game()->setNames(u"Luis"_s, u"Ana"_s);
        setUp(1, FlagFallAction::StopClocks);
        enterFullScreen();
        FullScreenView *view = index()->fullScreenView();
        press(2);
        // The real box, looked at while it is open, then closed.
        const MessagePresenter recorder = setMessagePresenter(nullptr);
        QRect box;
        QList<QRect> covered;
        QStringList names;
        // Queued before the ticks, because the box's own event loop holds tickN() until the box
        // closes. That loop runs this lambda, which measures and then closes the box.
        QTimer::singleShot(0, this, [&] {
            auto *open = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!open)
                return;
            // The frame counts too, since a title bar hides as much as the box itself. The labels
            // are mapped to global coordinates to be comparable with it.
            box = open->frameGeometry();
            for (QWidget *whole : {static_cast<QWidget *>(view->banner()), static_cast<QWidget *>(view->timeLabel(1)),
                                   static_cast<QWidget *>(view->timeLabel(2)), static_cast<QWidget *>(view->hundredthsLabel(1)),
                                   static_cast<QWidget *>(view->hundredthsLabel(2))}) {
                if (whole->isVisible()) {
                    covered.append(QRect(whole->mapToGlobal(QPoint(0, 0)), whole->size()));
                    names.append(whole->objectName());
                }
            }
            // Ends the box's event loop; without it tickN() would not return and the test would
            // hang.
            open->accept();
        });
        tickN(1, 100);
        // Put back ahead of the checks, as a failing one leaves the method at once.
        setMessagePresenter(recorder);
        // A box that was not found leaves the default rectangle, which is not valid.
        QVERIFY2(box.isValid(), "the flag-fall box opened");
        qInfo("box at %d,%d %dx%d", box.x(), box.y(), box.width(), box.height());
        // Hidden labels were skipped above, so five names prove that the result and both clocks,
        // hundredths included, were measured.
        QCOMPARE(names.size(), 5);
        // Moving the box off the screen would also uncover the labels, so it has to lie wholly
        // inside.
        const QRect screen = index()->screen()->geometry();
        QVERIFY2(screen.contains(box), qPrintable(u"box %1,%2 %3x%4"_s.arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));
        for (qsizetype i = 0; i < covered.size(); ++i) {
            QVERIFY2(!box.intersects(covered[i]),
                     qPrintable(u"box %1,%2 %3x%4 covers %5 at %6,%7 %8x%9"_s.arg(box.x()).arg(box.y()).arg(box.width())
                                    .arg(box.height()).arg(names[i]).arg(covered[i].x()).arg(covered[i].y())
                                    .arg(covered[i].width()).arg(covered[i].height())));
        }
    }
};

// With QtWidgets in use this macro makes a QApplication, which the windows and palettes need. The
// moc file has to be included here because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestFaceColours)
#include "tst_facecolours.moc"
