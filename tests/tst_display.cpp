// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window reaches the screen: repaints paced to the display's
// frames, the hundredths painted from pictures, and the clock label's text
// always the one its counters give, whoever wrote the label last.
#include "Conf.h"
#include "forms.h"
#include "framepacer.h"
#include "labelpictures.h"
#include "Index.h"
#include "messagebox.h"
#include "threadedtimer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// Counts a widget's paints and notes the text a label held at each.
class PaintLog : public QObject
{
public:
    explicit PaintLog(QLabel *label)
        : m_label(label)
    {
        label->installEventFilter(this);
    }
    int paints = 0;
    QString lastPainted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint) {
            ++paints;
            lastPainted = m_label->text();
        }
        return false;
    }

private:
    QLabel *m_label;
};

qint64 frameLengthNs(const QWidget &window)
{
    const qreal rate = window.screen() ? window.screen()->refreshRate() : 0.0;
    return qint64(1e9 / (rate >= 1.0 ? rate : 60.0));
}

} // namespace

class TestDisplay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paintsAtMostOncePerFrame();
    void paintsTheLastTextWhenChangesStop();
    void framePaintsWhatWaitsOnceANewFrameBegins();

    void picturesPaintWhatTheLabelWould_data();
    void picturesPaintWhatTheLabelWould();
    void aPictureIsDrawnOncePerTextAndLook();

    void tickReformatsAClockLabelWrittenByOthers();

private:
    std::unique_ptr<QWidget> m_window;
    QLabel *m_label = nullptr;
};

void TestDisplay::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(200, 100);
    m_label = new QLabel(QStringLiteral("00"), m_window.get());
    m_label->setGeometry(10, 10, 60, 30);
    m_label->setAutoFillBackground(true);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestDisplay::cleanup()
{
    m_window.reset();
}

void TestDisplay::paintsAtMostOncePerFrame()
{
    auto *pacer = new FramePacer(m_window.get());
    PaintLog log(m_label);
    QElapsedTimer clock;
    clock.start();
    int changes = 0;
    // Far more changes than frames: a change and a turn of the event loop
    // about every millisecond.
    while (clock.elapsed() < 300) {
        m_label->setText(QString::number(++changes % 100));
        pacer->frame();
        QTest::qWait(1);
    }
    const qint64 frames = clock.nsecsElapsed() / frameLengthNs(*m_window) + 2;
    QVERIFY2(log.paints <= frames, qPrintable(QStringLiteral("%1 paints in %2 frames, %3 changes")
                                                  .arg(log.paints).arg(frames).arg(changes)));
    QVERIFY(log.paints > 0);
    QVERIFY(pacer->deferred() > 0);
}

void TestDisplay::paintsTheLastTextWhenChangesStop()
{
    new FramePacer(m_window.get());
    PaintLog log(m_label);
    for (int i = 1; i <= 5; ++i) {
        m_label->setText(QString::number(i * 11));
        QCoreApplication::processEvents();
    }
    // No further change and no call to frame(): the pacer's own timer paints
    // what waits.
    QTRY_COMPARE(log.lastPainted, QStringLiteral("55"));
}

void TestDisplay::framePaintsWhatWaitsOnceANewFrameBegins()
{
    auto *pacer = new FramePacer(m_window.get());
    PaintLog log(m_label);
    // Two changes in a row: the first repaint goes through, the second
    // waits as long as the frame lasts. On a slow machine a frame may end
    // between the two; then nothing waited, and the pair is tried again.
    for (int attempt = 0; attempt < 50; ++attempt) {
        m_label->setText(QStringLiteral("01"));
        QCoreApplication::processEvents();
        m_label->setText(QStringLiteral("02"));
        QCoreApplication::processEvents();
        if (log.lastPainted != QStringLiteral("02"))
            break;
        QTest::qSleep(int(frameLengthNs(*m_window) / 1000000) + 1);
    }
    QCOMPARE(log.lastPainted, QStringLiteral("01"));
    const int before = log.paints;
    // Once a new frame has begun, frame() paints at once, without the event loop.
    QTest::qSleep(int(frameLengthNs(*m_window) / 1000000) + 1);
    pacer->frame();
    QCOMPARE(log.paints, before + 1);
    QCOMPARE(log.lastPainted, QStringLiteral("02"));
}

void TestDisplay::picturesPaintWhatTheLabelWould_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("hundredths") << QStringLiteral("42") << QColor(Qt::yellow) << 18 << true;
    QTest::newRow("other background") << QStringLiteral("42") << QColor(Qt::cyan) << 18 << true;
    QTest::newRow("larger font") << QStringLiteral("07") << QColor(Qt::yellow) << 30 << true;
    QTest::newRow("disabled") << QStringLiteral("99") << QColor(Qt::yellow) << 18 << false;
}

// The same label painted by itself and from a picture, after a first paint
// from a picture of another look, gives the same pixels.
void TestDisplay::picturesPaintWhatTheLabelWould()
{
    QFETCH(QString, text);
    QFETCH(QColor, background);
    QFETCH(int, pointSize);
    QFETCH(bool, enabled);

    const auto look = [&](QLabel *label) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, background);
        label->setPalette(palette);
        QFont font = label->font();
        font.setPointSize(pointSize);
        label->setFont(font);
        label->setEnabled(enabled);
        label->setText(text);
    };
    LabelPictures pictures;
    pictures.add(m_label);
    m_label->setText(QStringLiteral("13"));
    (void)m_label->grab(); // a picture of an earlier look and text
    look(m_label);
    const QImage fromPicture = m_label->grab().toImage();

    QLabel plain(m_window.get());
    plain.setGeometry(m_label->geometry());
    plain.setAutoFillBackground(true);
    look(&plain);
    const QImage byItself = plain.grab().toImage();
    QCOMPARE(fromPicture, byItself);
}

void TestDisplay::aPictureIsDrawnOncePerTextAndLook()
{
    LabelPictures pictures;
    pictures.add(m_label);
    for (const char *text : {"01", "02", "01", "02", "01"}) {
        m_label->setText(QString::fromLatin1(text));
        (void)m_label->grab();
    }
    QCOMPARE(pictures.drawn(), 2);
    QPalette palette = m_label->palette();
    palette.setColor(QPalette::Window, Qt::red);
    m_label->setPalette(palette);
    (void)m_label->grab();
    QCOMPARE(pictures.drawn(), 3);
}

// The clock label is built again only when its minutes or seconds change,
// unless something else has written it since: then the next tick shows the
// counters again.
void TestDisplay::tickReformatsAClockLabelWrittenByOthers()
{
    setMessagePresenter([](MessageKind, const QString &) {});
    Forms forms;
    TIndex &index = *forms.Index;
    QObject::disconnect(index.timer1, &TThreadedTimer::OnTimer, nullptr, nullptr);
    QObject::disconnect(index.timer2, &TThreadedTimer::OnTimer, nullptr, nullptr);
    index.game()->pressButton(2); // player 1's clock runs
    index.Timer1Timer(); // shows player 1's minutes and seconds
    const QString shown = index.ui.tiempo1->text();
    index.ui.tiempo1->setText(QStringLiteral("written"));
    index.Timer1Timer(); // one hundredth later: the same minutes and seconds
    QCOMPARE(index.ui.tiempo1->text(), shown);
}

QTEST_MAIN(TestDisplay)
#include "tst_display.moc"
