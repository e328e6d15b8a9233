// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving: N times each, start the program, run a clock and leave through
// "Salir"; then through SIGTERM. Times each leave and counts hangs and
// unclean exits.
#include "commands.h"
#include "common.h"
#include "process.h"

#include <QJsonObject>

#include <csignal>
#include <cstdio>

#include <sys/wait.h>

namespace {

// Each run gets a fresh child and ends as exactly one of failed start, hang or timed exit, so
// those three counts add up to `runs`.
QJsonObject leaveRuns(const QString &mode, int runs)
{
    std::vector<double> times;
    std::vector<double> shownTimes;
    times.reserve(std::size_t(runs));
    shownTimes.reserve(std::size_t(runs));
    int hangs = 0, unclean = 0, failedStarts = 0;
    for (int i = 0; i < runs; ++i) {
        Child child = spawnChild(mode, 0);
        const auto shown = readShown(child);
        if (!shown) {
            ++failedStarts;
            child.waitEnd(1000);
            continue;
        }
        // Kept even if the run fails later, so the window-shown figures can cover more runs than
        // the exit times.
        shownTimes.push_back(shown->second);
        std::int64_t fromNs = 0;
        if (mode == QStringLiteral("sigterm")) {
            // The signal waits for this line, so a child still starting is never timed as leaving.
            if (child.line(5000) != std::optional<std::string>("ready")) {
                ++failedStarts;
                child.waitEnd(1000);
                continue;
            }
            // Read before the signal is sent, so its delivery counts in the time.
            fromNs = monotonicNs();
            kill(child.pid, SIGTERM);
        } else {
            // Here the child reports the start itself, which keeps the delay of reading its line
            // out of the figure; its clock must share the origin of `ended->atNs`.
            long long leavingNs = 0;
            const std::optional<std::string> leaving = child.line(5000);
            if (!leaving || std::sscanf(leaving->c_str(), "leaving %lld", &leavingNs) != 1) {
                ++failedStarts;
                child.waitEnd(1000);
                continue;
            }
            fromNs = leavingNs;
        }
        const auto ended = child.waitEnd(5000);
        if (!ended) {
            // A hang adds no time, so the percentiles describe only the runs that ended.
            ++hangs;
            continue;
        }
        // Death by the signal itself is unclean too, as WIFEXITED is then false; the run is still
        // timed below.
        if (!WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0)
            ++unclean;
        times.push_back((ended->atNs - fromNs) / 1e6);
    }
    Percentiles p = percentiles(times);
    Percentiles s = percentiles(shownTimes);
    // The runs column shows the timed ones: of 100 with 2 hangs and 1 failed start, 97.
    std::printf("  %-22s %5d %8.1f %8.1f %8.1f %6d %8d %8d   (window shown p50 %.1f ms, max %.1f ms)\n",
                qPrintable(mode == QStringLiteral("salir") ? QStringLiteral("Salir") : QStringLiteral("SIGTERM")),
                int(times.size()), p.p50, p.p99, p.max, hangs, unclean, failedStarts, s.p50, s.max);
    std::fflush(stdout);
    return {
        {QStringLiteral("runs"), runs},
        {QStringLiteral("timed"), int(times.size())},
        {QStringLiteral("exit_ms"), toJson(p)},
        {QStringLiteral("hangs"), hangs},
        {QStringLiteral("unclean_exits"), unclean + failedStarts},
        {QStringLiteral("failed_starts"), failedStarts},
        {QStringLiteral("window_shown_ms"), toJson(s)},
    };
}

} // namespace

int runLeaving(int runs, const QString &out)
{
    std::printf("leaving while a clock runs, %d runs each (times in ms from the request to the end of the process)\n", runs);
    std::printf("  %-22s %5s %8s %8s %8s %6s %8s %8s\n", "way out", "runs", "p50", "p99", "max", "hangs", "unclean", "no start");
    const QJsonObject salir = leaveRuns(QStringLiteral("salir"), runs);
    const QJsonObject sigterm = leaveRuns(QStringLiteral("sigterm"), runs);
    writeJson(out, {{QStringLiteral("salir"), salir}, {QStringLiteral("sigterm"), sigterm}});
    return 0;
}

