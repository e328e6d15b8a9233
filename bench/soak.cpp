// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: the real main window with player 1's clock running through many hours
// of game time. Its tick source runs faster than in a game (1 ms a tick by
// default: ten hours of game time in one hour), each tick still one
// hundredth. Before the clock could run out, the bench gives it 200 minutes
// more (directly in its counters, between ticks). Reported: resident memory
// after a warm-up and at the end, the ticks that reached the handler against
// the ticks due by the monotonic clock since the start, and the hundredths
// the counters lost against the ticks that reached them.
#include "commands.h"
#include "common.h"

#include "Conf.h"
#include "Index.h"
#include "threadedtimer.h"

#include <QApplication>
#include <QJsonObject>
#include <QTimer>

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
// Memory is compared from this moment on; before it the window draws the
// hundredths' pictures (about 0.35 MiB) and fills Qt's caches.
constexpr int kWarmUpSeconds = 60;
} // namespace

int runSoak(double gameHours, int intervalMs, const QString &out)
{
    Program program;
    program.start();
    TIndex &index = program.index();
    Tconfigurar &conf = *program.forms->configurar;
    conf.ui.minutos1->setText(u"255"_s);
    conf.ui.minutos2->setText(u"255"_s);
    conf.aplicarClick();

    std::int64_t arrivals = 0;
    QObject::disconnect(index.timer1, &TThreadedTimer::OnTimer, nullptr, nullptr);
    QObject::connect(index.timer1, &TThreadedTimer::OnTimer, &index, [&] {
        ++arrivals;
        index.Timer1Timer();
    });
    index.timer1->setInterval(intervalMs);

    const std::int64_t goal = std::llround(gameHours * 360000.0); // hundredths
    std::int64_t counted = 0;
    int left = hundredthsLeft(index.game()->state(), 1);
    long rssStart = -1, rssMax = 0;
    const long rssBefore = statusKiB("VmRSS");
    std::int64_t startNs = 0, stopNs = 0, arrivalsAtStop = 0;
    const std::int64_t intervalNs = std::int64_t(intervalMs) * 1000000;
    int topUps = 0;

    std::printf("soak: %.2f h of game time on %d ms ticks (about %.0f s), load average %s\n", gameHours, intervalMs,
                double(goal) * intervalMs / 1000.0, qPrintable(loadAverage()));
    std::fflush(stdout);

    QTimer check;
    check.setInterval(1000);
    int secondsRun = 0;
    QObject::connect(&check, &QTimer::timeout, &index, [&] {
        const int now = hundredthsLeft(index.game()->state(), 1);
        counted += left - now;
        left = now;
        const ClockState &state = index.game()->state();
        if (state.minuto1 < 30) {
            // An arbiter's correction puts 200 minutes on player 1's clock.
            Adjustment more;
            more.time1 = {static_cast<std::uint8_t>(state.minuto1 + 200), state.segundo1};
            more.time2 = {state.minuto2, state.segundo2};
            more.moves1 = index.game()->movesDone(1);
            more.moves2 = index.game()->movesDone(2);
            index.game()->adjust(more);
            left = hundredthsLeft(state, 1);
            ++topUps;
        }
        ++secondsRun;
        const long rss = statusKiB("VmRSS");
        rssMax = std::max(rssMax, rss);
        if (secondsRun == kWarmUpSeconds)
            rssStart = rss; // after the warm-up: the hundredths' pictures drawn, caches filled
        if (secondsRun % 60 == 0) {
            std::printf("  %5d s: %.3f h of game time, VmRSS %.1f MiB\n", secondsRun, counted / 360000.0, rss / 1024.0);
            std::fflush(stdout);
        }
        if (counted >= goal) {
            stopNs = monotonicNs();
            arrivalsAtStop = arrivals;
            index.Pausa2Click();
            check.stop();
            QCoreApplication::exit(0);
        }
    });
    QTimer::singleShot(200, &index, [&] {
        startNs = monotonicNs();
        index.start2Click(); // player 2 moved: player 1's clock runs from here on
        check.start();
    });
    QApplication::exec();

    counted += left - hundredthsLeft(index.game()->state(), 1);
    const long rssEnd = statusKiB("VmRSS");
    const std::int64_t due = (stopNs - startNs) / intervalNs;
    const std::int64_t behind = due - arrivalsAtStop;
    // One tick may be on its way to the handler at the stop: not lost.
    const std::int64_t lost = behind > 1 ? behind - 1 : 0;
    const double growthMiB = (rssEnd - rssStart) / 1024.0;
    std::printf("  game time counted %.4f h in %.1f s; ticks due %lld, reached the handler %lld (%lld behind at the "
                "stop), counted by the clock %lld; lost %lld\n",
                counted / 360000.0, (stopNs - startNs) / 1e9, static_cast<long long>(due),
                static_cast<long long>(arrivals), static_cast<long long>(behind), static_cast<long long>(counted),
                static_cast<long long>(lost));
    std::printf("  VmRSS before the clock %.1f MiB, after %d s %.1f MiB, at the end %.1f MiB (growth %.3f MiB), "
                "highest %.1f MiB; %d top-ups of 200 minutes\n",
                rssBefore / 1024.0, kWarmUpSeconds, rssStart / 1024.0, rssEnd / 1024.0, growthMiB, rssMax / 1024.0, topUps);
    std::fflush(stdout);
    writeJson(out, {
        {u"game_hours"_s, round3(counted / 360000.0)},
        {u"interval_ms"_s, intervalMs},
        {u"wall_seconds"_s, round3((stopNs - startNs) / 1e9)},
        {u"ticks_due"_s, qint64(due)},
        {u"ticks_reached_handler"_s, qint64(arrivals)},
        {u"ticks_counted_by_clock"_s, qint64(counted)},
        {u"ticks_behind_at_stop"_s, qint64(behind)},
        {u"ticks_lost"_s, qint64(lost + (arrivals - counted > 0 ? arrivals - counted : counted - arrivals))},
        {u"rss_before_clock_mib"_s, round3(rssBefore / 1024.0)},
        {u"rss_start_mib"_s, round3(rssStart / 1024.0)},
        {u"rss_start_after_seconds"_s, kWarmUpSeconds},
        {u"rss_end_mib"_s, round3(rssEnd / 1024.0)},
        {u"rss_growth_mib"_s, round3(growthMiB)},
        {u"rss_max_mib"_s, round3(rssMax / 1024.0)},
        {u"load_average_after"_s, loadAverage()},
    });
    return 0;
}
