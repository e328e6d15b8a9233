// SPDX-License-Identifier: GPL-3.0-or-later
// The child process of the cost, display and leaving benchmarks: the program
// (or a reference) started, its window shown, then what the mode says. It
// talks to the bench through lines on its standard output:
//   shown EXPOSED PAINTED     nanoseconds from launch to the window exposed
//                             and to its first paint
//   measuring                 the measured span begins
//   cost CPU WALL COUNT HWM RSS   the span's CPU and wall seconds, hundredths
//                             counted, peak and resident memory in KiB
//   leaving NS                the monotonic time "Salir" was chosen
#include "commands.h"
#include "common.h"

#include "Index.h"
#include "forms.h"
#include "gameface.h"
#include "startup.h"
#include "threadedtimer.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The child's side: start, report when the window is shown, run a clock,
// report cost, leave when told.
class ShownWatcher : public QObject
{
public:
    std::int64_t exposedNs = 0, paintedNs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && exposedNs == 0) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed() && window->title() == QStringLiteral("Tavorin"))
                exposedNs = monotonicNs();
        }
        if (event->type() == QEvent::Paint && paintedNs == 0 && watched->objectName() == QStringLiteral("Index"))
            paintedNs = monotonicNs();
        return false;
    }
};

// Measures this process's CPU time over `seconds`, then reports it with the
// memory figures and the hundredths that `counted` says were counted.
void measureCost(QObject *context, int seconds, std::function<int()> counted, std::function<void()> then)
{
    say("measuring");
    const double cpu0 = cpuSecondsOfProcess();
    const auto t0 = Clock::now();
    const int counted0 = counted();
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, context, [=, counted = std::move(counted), then = std::move(then)] {
        const double cpu = cpuSecondsOfProcess() - cpu0;
        const double wall = toMs(Clock::now() - t0) / 1000.0;
        say("cost %.6f %.6f %d %ld %ld", cpu, wall, counted() - counted0, statusKiB("VmHWM"), statusKiB("VmRSS"));
        then();
    });
}


// The reference for the display's cost: a bare two-digit QLabel, the font and
// size of a clock's hundredths, set 60 times a second from a QTimer.
int runReference(ShownWatcher &watcher, std::int64_t launchedNs, int seconds, bool hidden)
{
    setUpApplication();
    QLabel label(u"00"_s);
    label.setWindowTitle(u"Tavorin"_s); // what the watcher looks for
    label.setObjectName(u"Index"_s);
    label.setFont(QFont(u"Verdana"_s, 18));
    label.setFixedSize(30, 29);
    label.show();
    int shown = 0;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.setInterval(1000 / 60);
    QObject::connect(&frames, &QTimer::timeout, &label, [&] {
        shown = (shown + 1) % 100;
        label.setText(QString::number(shown).rightJustified(2, u'0'));
    });
    auto *poll = new QTimer(&label);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, &label, [&, poll] {
        if (watcher.exposedNs == 0 || watcher.paintedNs == 0)
            return;
        poll->stop();
        say("shown %lld %lld", static_cast<long long>(watcher.exposedNs - launchedNs),
            static_cast<long long>(watcher.paintedNs - launchedNs));
        qApp->removeEventFilter(&watcher);
        if (hidden)
            label.hide();
        frames.start();
        QTimer::singleShot(500, &label, [&] {
            measureCost(&label, seconds, [&] { return shown; }, [] {
                say("leaving %lld", static_cast<long long>(monotonicNs()));
                QCoreApplication::exit(0);
            });
        });
    });
    poll->start();
    return QApplication::exec();
}

// Modes of the child process:
//   program         run a clock for `seconds`, report its cost, leave by "Salir"
//                   (the hundredths shown, "Opciones → Centésimas → Siempre")
//   program-no-hundredths  the same with "Centésimas → Nunca"
//   program-hidden  the same with the main window hidden (nothing is painted)
//   program-idle    the same with no clock running
//   ticks-only      no windows: one tick source with an empty handler, woken
//                   once a frame as the main window's
//   qtimer-only     no windows: a 10 ms QTimer with an empty handler, the
//                   least that waking up 100 times a second costs here
//   reference       no clock: a bare two-digit QLabel, the font and size of
//                   the hundredths, set 60 times a second from a QTimer
//   reference-hidden  the same with the label hidden (nothing is painted)
//   paint-census    run a clock for `seconds` and count the paint events
//                   per widget (what each tick makes the program draw)
//   salir           run a clock briefly, then leave by "Salir"
//   sigterm         run a clock and wait for SIGTERM
} // namespace

int runChild(const QString &mode, std::int64_t launchedNs, int seconds)
{
    if (mode == u"ticks-only"_s) {
        TThreadedTimer source;
        source.setInterval(10);
        source.setThreadPriority(QThread::TimeCriticalPriority);
        // As the main window's: a wake a frame (60 Hz), every due tick run.
        source.setFrameInterval(std::chrono::nanoseconds(1000000000 / 60));
        source.setTicksToDecision(std::int64_t(1) << 40); // no decision: a clock far from its flag
        int ticks = 0;
        QObject::connect(&source, &TThreadedTimer::OnTimer, &source, [&] { ++ticks; });
        source.setEnabled(true);
        say("shown 0 0");
        QTimer::singleShot(500, &source, [&] {
            measureCost(&source, seconds, [&] { return ticks; }, [] { QCoreApplication::exit(0); });
        });
        return QCoreApplication::exec();
    }

    if (mode == u"qtimer-only"_s) {
        QTimer source;
        source.setTimerType(Qt::PreciseTimer);
        source.setInterval(10);
        int ticks = 0;
        QObject::connect(&source, &QTimer::timeout, &source, [&] { ++ticks; });
        source.start();
        say("shown 0 0");
        QTimer::singleShot(500, &source, [&] {
            measureCost(&source, seconds, [&] { return ticks; }, [] { QCoreApplication::exit(0); });
        });
        return QCoreApplication::exec();
    }

    ShownWatcher watcher;
    qApp->installEventFilter(&watcher);
    if (mode == u"reference"_s || mode == u"reference-hidden"_s)
        return runReference(watcher, launchedNs, seconds, mode == u"reference-hidden"_s);
    Program program;
    program.start();
    TIndex &index = program.index();
    // The choice of "Centésimas" as the mode says, whatever the player's
    // settings hold (and without writing them).
    if (mode.startsWith(u"program"_s))
        program.forms->face->setHundredthsShown(mode == u"program-no-hundredths"_s ? GameFace::HundredthsShown::Never
                                                                                 : GameFace::HundredthsShown::Always);

    const auto whenShown = [&](std::function<void()> then) {
        auto *poll = new QTimer(&index);
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, &index, [&, poll, then = std::move(then)] {
            if (watcher.exposedNs == 0 || watcher.paintedNs == 0)
                return;
            poll->stop();
            say("shown %lld %lld", static_cast<long long>(watcher.exposedNs - launchedNs),
                static_cast<long long>(watcher.paintedNs - launchedNs));
            qApp->removeEventFilter(&watcher);
            then();
        });
        poll->start();
    };

    const auto leave = [&index] {
        say("leaving %lld", static_cast<long long>(monotonicNs()));
        index.Salir1Click();
    };
    whenShown([&] {
        if (mode != u"program-idle"_s)
            index.start2Click(); // player 2 moved: player 1's clock runs from here on
        if (mode == u"program-hidden"_s)
            index.hide();
        if (mode == u"paint-census"_s) {
            static QHash<QString, int> painted;
            struct Census : QObject
            {
                bool eventFilter(QObject *watched, QEvent *event) override
                {
                    if (event->type() == QEvent::Paint)
                        ++painted[QString::fromLatin1(watched->metaObject()->className()) + u' ' + watched->objectName()];
                    return false;
                }
            };
            static Census census;
            QTimer::singleShot(500, &index, [&, seconds] {
                qApp->installEventFilter(&census);
                QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &index, [&, seconds] {
                    qApp->removeEventFilter(&census);
                    for (auto it = painted.cbegin(); it != painted.cend(); ++it)
                        say("painted %s %.1f", qPrintable(QString(it.key()).replace(u' ', u'/')), it.value() / double(seconds));
                    say("end");
                    leave();
                });
            });
        } else if (mode.startsWith(u"program"_s)) {
            QTimer::singleShot(500, &index, [&, seconds] {
                measureCost(&index, seconds, [&index] { return 360000 - hundredthsLeft(index.game()->state(), 1); }, leave);
            });
        } else if (mode == u"salir"_s) {
            QTimer::singleShot(150, &index, leave);
        } else {
            QTimer::singleShot(150, &index, [] { say("ready"); });
        }
    });
    return QApplication::exec();
}

