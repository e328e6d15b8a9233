// SPDX-License-Identifier: GPL-3.0-or-later
#include "threadedtimer.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QList>
#include <QStringList>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <chrono>
#include <memory>

// The tick source driven for real on a running event loop. Times are
// measured; lower bounds are the promises themselves (a tick is never early),
// upper bounds sit far from both the promise and its breach, and the others
// only catch a hang.

namespace {
// QElapsedTimer counts whole milliseconds; the source waits on the steady
// clock to the nanosecond.
constexpr qint64 kClockSlack = 2;
} // namespace

class TestThreadedTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void properties()
    {
        TThreadedTimer timer;
        QVERIFY(!timer.isEnabled());
        timer.setInterval(10);
        timer.setThreadPriority(QThread::TimeCriticalPriority);
        QCOMPARE(timer.property("Interval").toInt(), 10);
        QCOMPARE(timer.threadPriority(), QThread::TimeCriticalPriority);
        QVERIFY(timer.setProperty("Enabled", true));
        QVERIFY(timer.isEnabled());
    }

    void firstTickOneIntervalAfterEnabling()
    {
        TThreadedTimer timer;
        timer.setInterval(50);
        QElapsedTimer clock;
        qint64 firstTickAt = -1;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] {
            if (firstTickAt < 0)
                firstTickAt = clock.elapsed();
        });
        clock.start();
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(firstTickAt >= 0, 5000);
        QVERIFY2(firstTickAt >= 49, qPrintable(QString::number(firstTickAt)));
    }

    // Enabling a source that is already enabled leaves its schedule alone:
    // the first tick still comes one interval after the first enabling, not
    // one interval after the second.
    void enablingAnEnabledSourceChangesNothing()
    {
        TThreadedTimer timer;
        timer.setInterval(1000);
        QElapsedTimer clock;
        QList<qint64> ticks;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] { ticks << clock.elapsed(); });
        clock.start();
        timer.setEnabled(true);
        QTest::qWait(700);
        QVERIFY(ticks.isEmpty());
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(!ticks.isEmpty(), 10000);
        // Due at 1000 ms; a restarted schedule could not tick before 1700 ms.
        QVERIFY2(ticks.first() >= 1000 - kClockSlack && ticks.first() < 1650,
                 qPrintable(QStringLiteral("first tick at %1 ms").arg(ticks.first())));
    }

    // Changing the interval while enabled starts the schedule afresh: the
    // next tick comes one new interval after the change.
    void changedIntervalRestartsSchedule()
    {
        TThreadedTimer timer;
        timer.setInterval(600);
        QElapsedTimer clock;
        QList<qint64> ticks;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] { ticks << clock.elapsed(); });
        clock.start();
        timer.setEnabled(true);
        QTest::qWait(500);
        QVERIFY(ticks.isEmpty());
        const qint64 changedAt = clock.elapsed();
        timer.setInterval(700); // the old schedule would tick at 600 or 700 ms
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 10000);
        QVERIFY2(ticks.at(0) - changedAt >= 700 - kClockSlack,
                 qPrintable(QStringLiteral("changed at %1 ms, ticked at %2 ms").arg(changedAt).arg(ticks.at(0))));
        QVERIFY2(ticks.at(1) - changedAt >= 1400 - kClockSlack,
                 qPrintable(QStringLiteral("changed at %1 ms, ticked at %2 ms").arg(changedAt).arg(ticks.at(1))));
    }

    void noTickAfterDisabling()
    {
        TThreadedTimer timer;
        timer.setInterval(5);
        QSignalSpy ticks(&timer, &TThreadedTimer::OnTimer);
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 2, 5000);

        // a tick already handed over while the receiving thread was busy is dropped
        QThread::msleep(30);
        timer.setEnabled(false);
        const auto stopped = ticks.count();
        QTest::qWait(100);
        QCOMPARE(ticks.count(), stopped);
    }

    void ticksNeverOverlap()
    {
        TThreadedTimer timer;
        timer.setInterval(2);
        int inside = 0, maxInside = 0, count = 0;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] {
            ++inside;
            maxInside = std::max(maxInside, inside);
            // a handler that runs its own event loop, like one showing a message box
            QTest::qWait(5);
            ++count;
            --inside;
        });
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(count >= 10, 10000);
        timer.setEnabled(false);
        QCOMPARE(maxInside, 1);
    }

    // Ticks missed while the receiving thread was busy come at once, one
    // after another, as soon as it is free; not one interval apart.
    void missedTicksComeAtOnce()
    {
        constexpr int interval = 100;
        TThreadedTimer timer;
        timer.setInterval(interval);
        QElapsedTimer clock;
        QList<qint64> ticks;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] { ticks << clock.elapsed(); });
        clock.start();
        timer.setEnabled(true);
        QThread::msleep(1500); // the receiving thread is held up for 15 intervals
        const qint64 freeAt = clock.elapsed();
        // The ticks that were due while it was held up, leaving out the last
        // one, which may have fallen due just as it became free.
        const int missed = int(freeAt / interval) - 1;
        QVERIFY(missed >= 10);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= missed, 10000);
        timer.setEnabled(false);
        // Spaced by the interval they would take (missed - 1) x 100 ms = 1.3 s
        // or more; back to back they take a few milliseconds. Half a second
        // leaves room for a loaded machine.
        const qint64 spread = ticks.at(missed - 1) - ticks.first();
        QVERIFY2(ticks.first() >= freeAt && spread < 500,
                 qPrintable(QStringLiteral("free at %1 ms, %2 missed ticks from %3 to %4 ms")
                                .arg(freeAt).arg(missed).arg(ticks.first()).arg(ticks.at(missed - 1))));
    }

    void catchesUpAfterBlockedThread()
    {
        TThreadedTimer timer;
        timer.setInterval(10);
        QSignalSpy ticks(&timer, &TThreadedTimer::OnTimer);
        QElapsedTimer clock;
        clock.start();
        timer.setEnabled(true);
        QThread::msleep(200); // the receiving thread is held up for 20 intervals
        // every missed tick arrives once the thread is free again
        QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 20, 5000);
        const qint64 elapsed = clock.elapsed();
        timer.setEnabled(false);
        // and no extra ones: the count never runs ahead of the time that passed
        QVERIFY2(ticks.count() <= elapsed / 10, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks.count()).arg(elapsed)));
    }

    void countMatchesElapsedTime()
    {
        TThreadedTimer timer;
        timer.setInterval(10);
        QSignalSpy ticks(&timer, &TThreadedTimer::OnTimer);
        QElapsedTimer clock;
        clock.start();
        timer.setEnabled(true);
        QTest::qWait(500);
        const qint64 elapsed = clock.elapsed();
        const auto counted = ticks.count();
        timer.setEnabled(false);
        // the count can only trail the elapsed time by ticks still in delivery
        QVERIFY2(counted <= elapsed / 10 && counted >= elapsed / 10 - 5,
                 qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(counted).arg(elapsed)));
    }

    // A tick on its way when its source is disabled is dropped, but the time
    // it stood for is not lost: enabling again hands over the ticks owed at
    // once, before a source enabled at the same moment (a fresh schedule)
    // gives its first tick.
    void staleTickDroppedButItsTimeKept()
    {
        constexpr int interval = 100;
        TThreadedTimer timer, fresh;
        timer.setInterval(interval);
        fresh.setInterval(interval);
        QStringList order;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] { order << QStringLiteral("kept"); });
        connect(&fresh, &TThreadedTimer::OnTimer, this, [&] { order << QStringLiteral("fresh"); });
        timer.setEnabled(true);
        QThread::msleep(2 * interval + interval / 2); // two ticks fall due, none is delivered
        timer.setEnabled(false);
        QCoreApplication::processEvents();
        QCOMPARE(order, QStringList());
        timer.setEnabled(true);
        fresh.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(order.contains(QStringLiteral("fresh")), 10000);
        timer.setEnabled(false);
        fresh.setEnabled(false);
        // The two owed come before the fresh schedule's first tick (so may
        // the next one, due half an interval after the enabling).
        QCOMPARE(order.mid(0, 2), (QStringList{QStringLiteral("kept"), QStringLiteral("kept")}));
        QVERIFY(order.indexOf(QStringLiteral("fresh")) >= 2);
    }

    // Many short runs, each shorter than an interval: the phase kept across
    // the stops makes the ticks add up to the time the source was enabled
    // (the ticks due at each stop run first, as the clock runs them),
    // as one long run would. Restarting the schedule at each enabling would
    // give next to none.
    void phaseKeptAcrossStops()
    {
        constexpr int interval = 10;
        TThreadedTimer timer;
        timer.setInterval(interval);
        int ticks = 0;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] { ++ticks; });
        QElapsedTimer clock;
        qint64 enabledNs = 0;
        for (int run = 0; run < 60; ++run) {
            clock.start();
            timer.setEnabled(true);
            QTest::qWait(4);
            // As the clock stops a source (a press, a pause): the ticks due
            // by now are run first, however late the wake is on a busy
            // machine.
            timer.runDueTicks();
            timer.setEnabled(false);
            enabledNs += clock.nsecsElapsed();
            QTest::qWait(3); // stopped: this time is not the source's
        }
        // Model: one tick per whole interval enabled. Never more; fewer only
        // by the interval in progress at the end and a tick on its way.
        const qint64 owed = enabledNs / (interval * 1000000LL);
        QVERIFY2(owed >= 20, qPrintable(QStringLiteral("%1 ms enabled").arg(enabledNs / 1000000)));
        QVERIFY2(ticks <= owed && ticks >= owed - 2,
                 qPrintable(QStringLiteral("%1 ticks in %2 ms enabled").arg(ticks).arg(enabledNs / 1000000.0)));
    }

    // forgetPhase() (disabled or enabled) and a change of interval start a
    // fresh schedule: the phase does not add up across them. Each run may
    // hold at most as many ticks as it holds whole intervals.
    void freshScheduleForgetsThePhase_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("forgetPhase() while disabled") << QStringLiteral("forget");
        QTest::newRow("interval set while disabled") << QStringLiteral("interval");
        QTest::newRow("forgetPhase() while enabled") << QStringLiteral("forget enabled");
    }
    void freshScheduleForgetsThePhase()
    {
        QFETCH(QString, how);
        constexpr int interval = 10;
        TThreadedTimer timer;
        timer.setInterval(interval);
        int ticks = 0;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] { ++ticks; });
        const bool staysEnabled = how == QStringLiteral("forget enabled");
        if (staysEnabled)
            timer.setEnabled(true);
        QElapsedTimer clock;
        qint64 model = 0;
        for (int run = 0; run < 40; ++run) {
            const int before = ticks;
            clock.start();
            if (how == QStringLiteral("interval"))
                timer.setInterval(interval);
            else
                timer.forgetPhase();
            timer.setEnabled(true);
            QTest::qWait(6);
            if (!staysEnabled)
                timer.setEnabled(false);
            const qint64 runNs = clock.nsecsElapsed();
            model += runNs / (interval * 1000000LL);
            QVERIFY2(ticks - before <= runNs / (interval * 1000000LL),
                     qPrintable(QStringLiteral("run %1: %2 ticks in %3 ms").arg(run).arg(ticks - before).arg(runNs / 1000000.0)));
        }
        timer.setEnabled(false);
        QVERIFY(ticks <= model);
    }

    // --- batched delivery ---------------------------------------------------

    // Hidden, the receiving thread wakes for the decision alone: the ticks
    // up to it run in one wake, the one due for the named tick.
    void hiddenWakesOnlyForTheDecision()
    {
        TThreadedTimer timer;
        timer.setInterval(2);
        timer.setFrameInterval(std::chrono::milliseconds(5));
        timer.setShowing(false);
        timer.setTicksToDecision(40);
        TThreadedTimer::Counters atDecision;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] {
            const TThreadedTimer::Counters now = timer.counters();
            if (now.ticks == 40)
                atDecision = now;
        });
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(atDecision.ticks == 40, 5000);
        timer.setEnabled(false);
        QCOMPARE(atDecision.wakes, 1u);
        QCOMPARE(atDecision.wakeTarget, 40u);
    }

    // A decision far beyond any due time the clock can hold leaves both
    // threads asleep (it is not taken as one already due).
    void farDecisionSleeps_data()
    {
        QTest::addColumn<qint64>("ticks");
        QTest::newRow("2^40 ticks") << (qint64(1) << 40);
        QTest::newRow("2^50 ticks") << (qint64(1) << 50);
        QTest::newRow("2^62 ticks") << (qint64(1) << 62);
    }

    void farDecisionSleeps()
    {
        QFETCH(qint64, ticks);
        TThreadedTimer timer;
        timer.setInterval(10);
        timer.setFrameInterval(std::chrono::milliseconds(16));
        timer.setShowing(false);
        timer.setTicksToDecision(ticks);
        timer.setEnabled(true);
        QTest::qWait(100);
        timer.setEnabled(false);
        QCOMPARE(timer.counters().wakes, 0u);
        QVERIFY2(timer.counters().threadWakes <= 6, qPrintable(QString::number(timer.counters().threadWakes)));
    }

    // Showing, the wakes come at most once a frame: the ticks they are due
    // for lie at least a frame's worth of ticks apart. The frames are the
    // receiving thread's own: with the decision far off, the source's
    // thread sleeps through them (it wakes for its settings alone).
    void showingWakesAtMostOncePerFrame()
    {
        constexpr int interval = 1, frameTicks = 20;
        TThreadedTimer timer;
        timer.setInterval(interval);
        timer.setFrameInterval(std::chrono::milliseconds(frameTicks * interval));
        timer.setTicksToDecision(1000000);
        QList<quint64> targets;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] {
            const TThreadedTimer::Counters now = timer.counters();
            if (targets.isEmpty() || targets.last() != now.wakeTarget)
                targets << now.wakeTarget;
        });
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(targets.size() >= 10, 10000);
        timer.setEnabled(false);
        QVERIFY(targets.first() >= quint64(frameTicks));
        QVERIFY2(timer.counters().threadWakes <= 6, qPrintable(QString::number(timer.counters().threadWakes)));
        for (qsizetype i = 1; i < targets.size(); ++i)
            QVERIFY2(targets.at(i) - targets.at(i - 1) >= quint64(frameTicks),
                     qPrintable(QStringLiteral("wakes for ticks %1 and %2").arg(targets.at(i - 1)).arg(targets.at(i))));
        QCOMPARE(timer.counters().wakes, quint64(targets.size()));
    }

    // The receiving thread runs what is due itself (a press arrived): every
    // tick due by then, once; the source's own wake then finds them run.
    void receiverRunsTheDueTicks()
    {
        constexpr int interval = 5;
        TThreadedTimer timer;
        timer.setInterval(interval);
        timer.setFrameInterval(std::chrono::seconds(1));
        timer.setTicksToDecision(1000);
        int handled = 0;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] { ++handled; });
        QElapsedTimer clock;
        clock.start();
        timer.setEnabled(true);
        QThread::msleep(53);
        const int ran = timer.runDueTicks();
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(ran >= 53 / interval && ran <= elapsed / interval,
                 qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ran).arg(elapsed)));
        QCOMPARE(handled, ran);
        QCoreApplication::processEvents();
        timer.setEnabled(false);
        QCOMPARE(quint64(handled), timer.counters().ticks);
        QCOMPARE(timer.counters().wakes, 0u);
    }

    // A long batched run with everything that moves the wakes: frames,
    // decisions near and far, hidden stretches, the receiver running the
    // due ticks itself, a busy receiving thread, stops and starts. Model:
    // the ticks run plus the phase kept make up the time the source was
    // enabled, which the test measures around each enabling and disabling.
    // A lost tick falls short of it, a doubled one runs over, by a whole
    // interval; the measurement is far tighter.
    void batchedRunLosesNoTickAndDoublesNone()
    {
        using namespace std::chrono;
        constexpr int interval = 2;
        TThreadedTimer timer;
        timer.setInterval(interval);
        timer.setFrameInterval(microseconds(16667));
        quint64 handled = 0;
        connect(&timer, &TThreadedTimer::OnTimer, this, [&] { ++handled; });
        QRandomGenerator random(26);
        nanoseconds least{}, most{};
        for (int run = 0; run < 40; ++run) {
            const auto enabling = steady_clock::now();
            timer.setEnabled(true);
            const auto enabled = steady_clock::now();
            for (int step = 0; step < 6; ++step) {
                switch (random.bounded(5)) {
                case 0:
                    timer.setTicksToDecision(random.bounded(1, 30));
                    break;
                case 1:
                    timer.setShowing(random.bounded(2) == 1);
                    break;
                case 2:
                    timer.runDueTicks();
                    break;
                case 3:
                    QThread::msleep(random.bounded(8)); // the receiving thread is busy
                    break;
                default:
                    break;
                }
                QTest::qWait(random.bounded(1, 6));
            }
            const auto disabling = steady_clock::now();
            timer.setEnabled(false);
            const auto disabled = steady_clock::now();
            least += disabling - enabled;
            most += disabled - enabling;
            QTest::qWait(random.bounded(3));
        }
        QCoreApplication::processEvents();
        QCOMPARE(timer.counters().ticks, handled);
        const nanoseconds counted = milliseconds(interval) * qint64(handled) + timer.keptPhase();
        QVERIFY2(handled > 200, qPrintable(QString::number(handled)));
        QVERIFY2(counted >= least && counted <= most,
                 qPrintable(QStringLiteral("%1 ticks and %2 us kept; enabled between %3 and %4 us")
                                .arg(handled)
                                .arg(duration_cast<microseconds>(timer.keptPhase()).count())
                                .arg(duration_cast<microseconds>(least).count())
                                .arg(duration_cast<microseconds>(most).count())));
    }

    // Two sources taking turns, as two clocks at a game's presses: before
    // each press the running source runs the ticks due by then, then it
    // stops and the other starts (handed over at one moment, or one after
    // the other). Model: each source's ticks plus its kept
    // phase make up the time it ran, measured around each press.
    void twoSourcesTakingTurns()
    {
        using namespace std::chrono;
        TThreadedTimer sources[2];
        quint64 handled[2] = {};
        for (int n = 0; n < 2; ++n) {
            sources[n].setInterval(10);
            sources[n].setFrameInterval(microseconds(16667));
            connect(&sources[n], &TThreadedTimer::OnTimer, this, [&handled, n] { ++handled[n]; });
        }
        QRandomGenerator random(400);
        nanoseconds least[2]{}, most[2]{};
        int running = 0;
        auto before = steady_clock::now();
        sources[0].setEnabled(true);
        auto after = steady_clock::now();
        for (int press = 0; press < 120; ++press) {
            QTest::qWait(random.bounded(15, 60));
            sources[running].setTicksToDecision(random.bounded(1, 600));
            QTest::qWait(random.bounded(1, 5));
            const auto pressing = steady_clock::now();
            sources[running].runDueTicks();
            if (press % 2 == 0) {
                TThreadedTimer::handOver(&sources[running], &sources[1 - running]);
            } else {
                sources[running].setEnabled(false);
                sources[1 - running].setEnabled(true);
            }
            const auto pressed = steady_clock::now();
            least[running] += pressing - after;
            most[running] += pressed - before;
            before = pressing;
            after = pressed;
            running = 1 - running;
        }
        const auto pressing = steady_clock::now();
        sources[running].setEnabled(false);
        const auto pressed = steady_clock::now();
        least[running] += pressing - after;
        most[running] += pressed - before;
        for (int n = 0; n < 2; ++n) {
            const nanoseconds counted = milliseconds(10) * qint64(handled[n]) + sources[n].keptPhase();
            QVERIFY2(counted >= least[n] && counted <= most[n],
                     qPrintable(QStringLiteral("source %1: %2 ticks and %3 us kept; ran between %4 and %5 us")
                                    .arg(n)
                                    .arg(handled[n])
                                    .arg(duration_cast<microseconds>(sources[n].keptPhase()).count())
                                    .arg(duration_cast<microseconds>(least[n]).count())
                                    .arg(duration_cast<microseconds>(most[n]).count())));
        }
    }

    void destroyWhileTickPending()
    {
        auto timer = std::make_unique<TThreadedTimer>();
        timer->setInterval(1);
        int ticks = 0;
        connect(timer.get(), &TThreadedTimer::OnTimer, this, [&] { ++ticks; });
        timer->setEnabled(true);
        QThread::msleep(20); // a tick is posted and its thread waits for the handler
        QElapsedTimer clock;
        clock.start();
        timer.reset();
        const qint64 took = clock.elapsed();
        QCoreApplication::processEvents(); // the pending tick is gone with its source
        QCOMPARE(ticks, 0);
        qInfo("destroyed in %lld ms", took);
        QVERIFY(took < 2000);
    }

    void destroyFromInsideHandler()
    {
        auto *timer = new TThreadedTimer;
        timer->setInterval(1);
        bool destroyed = false;
        connect(timer, &TThreadedTimer::OnTimer, this, [&] {
            timer->deleteLater();
            connect(timer, &QObject::destroyed, this, [&] { destroyed = true; });
        }, Qt::SingleShotConnection);
        timer->setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(destroyed, 5000);
    }

    void destroyWhileIdleOrRunning()
    {
        for (bool enabled : {false, true}) {
            QElapsedTimer clock;
            clock.start();
            {
                TThreadedTimer timer;
                timer.setInterval(10);
                timer.setEnabled(enabled);
                QTest::qWait(15);
            }
            QVERIFY(clock.elapsed() < 2000);
        }
    }
};

QTEST_GUILESS_MAIN(TestThreadedTimer)
#include "tst_threadedtimer.moc"
