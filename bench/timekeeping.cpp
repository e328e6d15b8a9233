// SPDX-License-Identifier: GPL-3.0-or-later
// Timekeeping: a clock runs for S seconds with N busy processes started and
// stopped by the bench. Player 1's clock is driven by its real tick source
// (TThreadedTimer, 10 ms, time-critical); in the same run player 2's clock is
// driven by the naive design kept here as the reference: a thread that sleeps
// 10 ms after each handler has returned. For each: the time the display
// counted against the monotonic time, the lateness of every tick and that of
// the ticks the wakes were due for.
#include "commands.h"
#include "common.h"

#include "Conf.h"
#include "Index.h"
#include "threadedtimer.h"

#include <QApplication>
#include <QJsonObject>
#include <QTimer>

#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The naive tick source: sleeps a fixed interval after each handler returns,
// so every delay adds up. Kept here only as the reference.
class NaiveTicker
{
public:
    NaiveTicker(QObject *receiver, std::function<void()> handler)
        : m_receiver(receiver), m_handler(std::move(handler))
    {
    }
    ~NaiveTicker() { stop(); }

    void start()
    {
        m_thread = std::thread([this] { run(); });
    }
    void stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            lock.unlock();
            std::this_thread::sleep_for(10ms);
            lock.lock();
            if (m_stop)
                break;
            m_busy = true;
            QMetaObject::invokeMethod(m_receiver, [this] {
                m_handler();
                {
                    std::lock_guard done(m_mutex);
                    m_busy = false;
                }
                m_wake.notify_all();
            }, Qt::QueuedConnection);
            m_wake.wait(lock, [this] { return m_stop || !m_busy; });
        }
    }

    QObject *m_receiver;
    std::function<void()> m_handler;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    bool m_busy = false;
};

struct SideRecord
{
    std::vector<Clock::time_point> arrivals;
    // The ticks a wake was due for (its frame's or its decision's tick), by
    // their index in arrivals: the tick source's own lateness. The other
    // ticks of a wake wait for it by design.
    std::vector<std::size_t> wakeTicks;
};


QJsonObject sideFigures(const SideRecord &record, Clock::time_point start, Clock::time_point stop,
                        int countedHundredths)
{
    std::vector<double> lateness;
    lateness.reserve(record.arrivals.size());
    for (std::size_t k = 0; k < record.arrivals.size(); ++k)
        lateness.push_back(toMs(record.arrivals[k] - (start + (k + 1) * 10ms)));
    std::vector<double> wakeLateness;
    for (const std::size_t k : record.wakeTicks)
        wakeLateness.push_back(toMs(record.arrivals[k] - (start + (k + 1) * 10ms)));

    const double elapsedAtStop = toMs(stop - start);
    const double counted = countedHundredths * 10.0;
    // The display's own error: what it showed at its last change against
    // the true time then. A source that keeps true time is only late by the
    // lateness of that one tick.
    const double elapsedAtLast = record.arrivals.empty() ? 0.0 : toMs(record.arrivals.back() - start);
    const double error = counted - elapsedAtLast;
    // At the stop the hundredth in progress (0..10 ms) is not shown yet.
    const double errorAtStop = counted - elapsedAtStop;
    return {
        {QStringLiteral("ticks"), qint64(record.arrivals.size())},
        {QStringLiteral("counted_ms"), counted},
        {QStringLiteral("elapsed_ms"), round3(elapsedAtStop)},
        {QStringLiteral("error_ms"), round3(error)},
        {QStringLiteral("error_ppm"), round3(elapsedAtLast > 0 ? error / elapsedAtLast * 1e6 : 0)},
        {QStringLiteral("error_at_stop_ms"), round3(errorAtStop)},
        {QStringLiteral("lateness_ms"), toJson(percentiles(lateness))},
        {QStringLiteral("wakes"), qint64(record.wakeTicks.size())},
        {QStringLiteral("wake_lateness_ms"), toJson(percentiles(wakeLateness.empty() ? lateness : wakeLateness))},
    };
}

} // namespace

int runTimekeeping(int seconds, int loadProcesses, const QString &out)
{
    Program program;
    program.start();
    TIndex &index = program.index();

    // Long enough clocks for any run: 255 minutes each, through the apply.
    Tconfigurar &conf = *program.forms->configurar;
    conf.ui.minutos1->setText(QStringLiteral("255"));
    conf.ui.minutos2->setText(QStringLiteral("255"));
    conf.aplicarClick();
    const int startLeft1 = hundredthsLeft(index.game()->state(), 1);
    const int startLeft2 = hundredthsLeft(index.game()->state(), 2);

    // Player 1: the real tick source and the real handler, with the arrival
    // of each tick noted before the handler runs.
    SideRecord real, naive;
    const std::size_t expected = std::size_t(seconds) * 100 + 1000;
    real.arrivals.reserve(expected);
    naive.arrivals.reserve(expected);
    QObject::disconnect(index.timer1, &TThreadedTimer::OnTimer, nullptr, nullptr);
    QObject::connect(index.timer1, &TThreadedTimer::OnTimer, &index, [&] {
        real.arrivals.push_back(Clock::now());
        const TThreadedTimer::Counters counters = index.timer1->counters();
        if (counters.wakeTarget == counters.ticks)
            real.wakeTicks.push_back(real.arrivals.size() - 1);
        index.Timer1Timer();
    });
    // Player 2: the same handler fed by the naive design.
    NaiveTicker naiveTicker(&index, [&] {
        naive.arrivals.push_back(Clock::now());
        index.timer2Timer();
    });

    const QString loadBefore = loadAverage();
    std::optional<Load> load;
    if (loadProcesses > 0) {
        load.emplace(loadProcesses);
        std::this_thread::sleep_for(300ms); // let the load settle
    }

    Clock::time_point start, stop;
    int counted1 = 0, counted2 = 0;
    QTimer::singleShot(200, &index, [&] {
        start = Clock::now();
        index.start2Click(); // player 2 moved: player 1's clock runs on timer1
        naiveTicker.start();
        QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &index, [&] {
            stop = Clock::now();
            naiveTicker.stop();
            index.Pausa2Click();
            counted1 = startLeft1 - hundredthsLeft(index.game()->state(), 1);
            counted2 = startLeft2 - hundredthsLeft(index.game()->state(), 2);
            QCoreApplication::exit(0);
        });
    });
    QApplication::exec();
    load.reset();

    const QString loadAfter = loadAverage();
    QJsonObject realFigures = sideFigures(real, start, stop, counted1);
    QJsonObject naiveFigures = sideFigures(naive, start, stop, counted2);
    // The counters must agree with the ticks that reached the handler.
    realFigures[QStringLiteral("counters_match_ticks")] = counted1 == int(real.arrivals.size());
    naiveFigures[QStringLiteral("counters_match_ticks")] = counted2 == int(naive.arrivals.size());
    const QJsonObject result{
        {QStringLiteral("seconds"), seconds},
        {QStringLiteral("busy_processes"), loadProcesses},
        {QStringLiteral("cores"), int(std::thread::hardware_concurrency())},
        {QStringLiteral("load_average_before"), loadBefore},
        {QStringLiteral("load_average_after"), loadAfter},
        {QStringLiteral("threaded_timer"), realFigures},
        {QStringLiteral("naive_sleep_after_handler"), naiveFigures},
    };

    const auto row = [](const char *name, const QJsonObject &f) {
        const QJsonObject l = f[QStringLiteral("lateness_ms")].toObject();
        const QJsonObject w = f[QStringLiteral("wake_lateness_ms")].toObject();
        std::printf("  %-28s %8lld %10.3f %10.1f %12.3f %8.3f %8.3f %8.3f %8lld %8.3f %8.3f %8.3f\n", name,
                    f[QStringLiteral("ticks")].toInteger(), f[QStringLiteral("error_ms")].toDouble(),
                    f[QStringLiteral("error_ppm")].toDouble(), f[QStringLiteral("error_at_stop_ms")].toDouble(),
                    l[QStringLiteral("p50")].toDouble(), l[QStringLiteral("p99")].toDouble(), l[QStringLiteral("max")].toDouble(),
                    f[QStringLiteral("wakes")].toInteger(), w[QStringLiteral("p50")].toDouble(),
                    w[QStringLiteral("p99")].toDouble(), w[QStringLiteral("max")].toDouble());
    };
    std::printf("timekeeping: %d s, %d busy processes (load average before %s, after %s)\n", seconds, loadProcesses,
                qPrintable(loadBefore), qPrintable(loadAfter));
    std::printf("  %-28s %8s %10s %10s %12s %8s %8s %8s %8s %8s %8s %8s\n", "tick source", "ticks", "error ms", "ppm",
                "at stop ms", "late p50", "p99", "max", "wakes", "wake p50", "p99", "max");
    row("TThreadedTimer (ours)", realFigures);
    row("naive: sleep after handler", naiveFigures);
    std::fflush(stdout);
    writeJson(out, result);
    return 0;
}

