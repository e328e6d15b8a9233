// SPDX-License-Identifier: GPL-3.0-or-later
// Display: what a running clock costs on a real X server, against the floor
// of Qt's widgets. The bench starts an X server of its own (Xvfb) so that the
// server's CPU time can be read from /proc, and alternates, round by round,
// the program with a clock running and a bare two-digit QLabel set 60 times
// a second from a QTimer (the reference), program and X server together.
// Each round also measures the parts of the clock's cost: the program with
// its window hidden (counting and label texts, nothing painted) and a bare
// tick source with an empty handler; painting is the clock less the hidden
// program. The reference's parts likewise: the label hidden (its timer and
// texts), and its painting. Beside the CPU, the wake-ups per second of each
// thread (the window's, the tick source's, the X server's), read from their
// context switches in /proc: what a wake for a frame or a decision saves.
// The clock is measured twice, with its hundredths shown ("Centésimas →
// Siempre") and hidden ("Nunca"), each against the same round's label.
#include "commands.h"
#include "common.h"
#include "process.h"

#include <QJsonArray>
#include <QJsonObject>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace Qt::StringLiterals;

namespace {

// An Xvfb of the bench's own; its display is put into DISPLAY.
class XServer
{
public:
    bool start()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        const char *argv[] = {"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", nullptr};
        const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, const_cast<char **>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            return false;
        }
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        pollfd fd{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&fd, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return false;
        m_display = ":" + number;
        setenv("DISPLAY", m_display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            // Qt wants one (private to the user); the children share it.
            char dir[] = "/tmp/tavorin-bench-XXXXXX";
            if (mkdtemp(dir)) {
                m_runtimeDir = dir;
                setenv("XDG_RUNTIME_DIR", dir, 1);
            }
        }
        return true;
    }
    ~XServer()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (!m_runtimeDir.empty())
            rmdir(m_runtimeDir.c_str());
    }
    pid_t pid() const { return m_pid; }
    const std::string &display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
    std::string m_runtimeDir;
};

QJsonObject figures(const CostRun &run)
{
    QJsonObject wakes{{u"x_server"_s, round3(run.serverWakesPerSecond)}};
    for (const auto &[kind, perSecond] : run.wakesPerSecond)
        wakes.insert(QString::fromStdString(kind), round3(perSecond));
    return {
        {u"wakes_per_second"_s, wakes},
        {u"program_percent"_s, round3(run.percent())},
        {u"x_server_percent"_s, round3(run.serverPercent())},
        {u"total_percent"_s, round3(run.totalPercent())},
        {u"seconds"_s, round3(run.wall)},
        {u"counted"_s, run.counted},
    };
}

} // namespace

int runDisplay(int seconds, int rounds, const QString &out)
{
    XServer server;
    if (!server.start()) {
        std::fprintf(stderr, "display: cannot start Xvfb\n");
        return 1;
    }
    std::printf("display: Xvfb %s, %d rounds of %d s each (load average %s)\n", server.display().c_str(), rounds,
                seconds, qPrintable(loadAverage()));
    std::printf("  %% of one core, program + X server     %8s %8s %8s %8s %8s %8s %8s %8s\n", "clock", "X part", "label",
                "X part", "ratio", "clock,", "ticks", "label,");
    std::printf("  %38s %8s %8s %8s %8s %8s %8s %8s %8s\n", "", "", "", "", "", "", "hidden", "alone", "hidden");
    std::fflush(stdout);

    std::vector<double> clock, reference, ratios, xShare, hidden, ticks, referenceHidden;
    // Wake-ups per second: the clock's window, tick source and X server, the
    // label's window and X server, the hidden clock's window and tick source.
    std::vector<double> clockWindow, clockTicks, clockServer, labelWindow, labelServer, hiddenWindow, hiddenTicks;
    // The clock with "Centésimas → Nunca": its cost, ratio and wake-ups.
    std::vector<double> never, neverRatios, neverWindow, neverTicks, neverServer;
    QJsonArray roundFigures;
    for (int round = 0; round < rounds; ++round) {
        // Alternate which goes first, so that a drift in the machine's load
        // falls on both alike.
        const bool clockFirst = round % 2 == 0;
        std::optional<CostRun> c, r;
        if (clockFirst)
            c = costRun(u"program"_s, seconds, server.pid());
        r = costRun(u"reference"_s, seconds, server.pid());
        if (!clockFirst)
            c = costRun(u"program"_s, seconds, server.pid());
        const std::optional<CostRun> h = costRun(u"program-hidden"_s, seconds, server.pid());
        const std::optional<CostRun> t = costRun(u"ticks-only"_s, seconds, server.pid());
        const std::optional<CostRun> rh = costRun(u"reference-hidden"_s, seconds, server.pid());
        const std::optional<CostRun> nv = costRun(u"program-no-hundredths"_s, seconds, server.pid());
        if (!c || !r || !h || !t || !rh || !nv)
            return 1;
        never.push_back(nv->totalPercent());
        neverRatios.push_back(nv->totalPercent() / r->totalPercent());
        neverWindow.push_back(nv->wakes("window"));
        neverTicks.push_back(nv->wakes("tick source"));
        neverServer.push_back(nv->serverWakesPerSecond);
        const double ratio = c->totalPercent() / r->totalPercent();
        clock.push_back(c->totalPercent());
        reference.push_back(r->totalPercent());
        ratios.push_back(ratio);
        xShare.push_back(c->serverPercent() / c->totalPercent());
        hidden.push_back(h->totalPercent());
        ticks.push_back(t->totalPercent());
        referenceHidden.push_back(rh->totalPercent());
        clockWindow.push_back(c->wakes("window"));
        clockTicks.push_back(c->wakes("tick source"));
        clockServer.push_back(c->serverWakesPerSecond);
        labelWindow.push_back(r->wakes("window"));
        labelServer.push_back(r->serverWakesPerSecond);
        hiddenWindow.push_back(h->wakes("window"));
        hiddenTicks.push_back(h->wakes("tick source"));
        std::printf("  round %d                                %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f %8.3f\n",
                    round + 1, c->totalPercent(), c->serverPercent(), r->totalPercent(), r->serverPercent(), ratio,
                    h->totalPercent(), t->totalPercent(), rh->totalPercent());
        std::printf("    wake-ups/s: clock: window %.1f, tick source %.1f, X server %.1f; label: window %.1f, "
                    "X server %.1f; clock hidden: window %.1f, tick source %.1f\n",
                    clockWindow.back(), clockTicks.back(), clockServer.back(), labelWindow.back(), labelServer.back(),
                    hiddenWindow.back(), hiddenTicks.back());
        std::printf("    hundredths never shown: clock %.3f %% (X part %.3f), ratio %.3f; wake-ups/s: window %.1f, "
                    "tick source %.1f, X server %.1f\n",
                    never.back(), nv->serverPercent(), neverRatios.back(), neverWindow.back(), neverTicks.back(),
                    neverServer.back());
        std::fflush(stdout);
        roundFigures.append(QJsonObject{
            {u"clock"_s, figures(*c)},
            {u"reference"_s, figures(*r)},
            {u"ratio"_s, round3(ratio)},
            {u"clock_hidden"_s, figures(*h)},
            {u"ticks_only"_s, figures(*t)},
            {u"reference_hidden"_s, figures(*rh)},
            {u"clock_no_hundredths"_s, figures(*nv)},
            {u"ratio_no_hundredths"_s, round3(neverRatios.back())},
        });
    }
    const double clockMedian = median(clock), referenceMedian = median(reference);
    const double hiddenMedian = median(hidden), ticksMedian = median(ticks);
    const double ratioMedian = median(ratios);
    const double referenceHiddenMedian = median(referenceHidden);
    std::printf("  median: clock %.3f %%, bare 60 Hz label %.3f %%, ratio %.3f (target <= 0.8: %s); "
                "X server's share of the clock %.0f %%\n",
                clockMedian, referenceMedian, ratioMedian, ratioMedian <= 0.8 ? "met" : "NOT MET", median(xShare) * 100);
    std::printf("  wake-ups per second (medians): clock: window %.1f, tick source %.1f, X server %.1f; "
                "label: window %.1f, X server %.1f; clock hidden: window %.1f, tick source %.1f\n",
                median(clockWindow), median(clockTicks), median(clockServer), median(labelWindow), median(labelServer),
                median(hiddenWindow), median(hiddenTicks));
    const double neverRatioMedian = median(neverRatios);
    std::printf("  hundredths never shown (medians): clock %.3f %%, ratio %.3f (target <= 0.1: %s); wake-ups per "
                "second: window %.1f, tick source %.1f, X server %.1f\n",
                median(never), neverRatioMedian, neverRatioMedian <= 0.1 ? "met" : "NOT MET", median(neverWindow),
                median(neverTicks), median(neverServer));
    std::printf("  the clock's parts (medians): tick source alone %.3f %%, counting without painting %.3f %%, "
                "painting %.3f %%\n",
                ticksMedian, hiddenMedian, clockMedian - hiddenMedian);
    std::printf("  the label's parts (medians): timer and texts without painting %.3f %%, painting %.3f %%\n",
                referenceHiddenMedian, referenceMedian - referenceHiddenMedian);
    std::fflush(stdout);
    writeJson(out, {
        {u"seconds"_s, seconds},
        {u"rounds"_s, rounds},
        {u"load_average_after"_s, loadAverage()},
        {u"clock_percent_median"_s, round3(clockMedian)},
        {u"reference_percent_median"_s, round3(referenceMedian)},
        {u"ratio_median"_s, round3(ratioMedian)},
        {u"ratio_min"_s, round3(*std::min_element(ratios.begin(), ratios.end()))},
        {u"ratio_max"_s, round3(*std::max_element(ratios.begin(), ratios.end()))},
        {u"x_server_share_of_clock"_s, round3(median(xShare))},
        {u"no_hundredths_percent_median"_s, round3(median(never))},
        {u"no_hundredths_ratio_median"_s, round3(neverRatioMedian)},
        {u"wakes_per_second_median"_s, QJsonObject{
             {u"clock_window"_s, round3(median(clockWindow))},
             {u"clock_tick_source"_s, round3(median(clockTicks))},
             {u"clock_x_server"_s, round3(median(clockServer))},
             {u"label_window"_s, round3(median(labelWindow))},
             {u"label_x_server"_s, round3(median(labelServer))},
             {u"clock_hidden_window"_s, round3(median(hiddenWindow))},
             {u"clock_hidden_tick_source"_s, round3(median(hiddenTicks))},
             {u"no_hundredths_window"_s, round3(median(neverWindow))},
             {u"no_hundredths_tick_source"_s, round3(median(neverTicks))},
             {u"no_hundredths_x_server"_s, round3(median(neverServer))},
         }},
        {u"parts_percent_median"_s, QJsonObject{
             {u"tick_source_alone"_s, round3(ticksMedian)},
             {u"counting_without_painting"_s, round3(hiddenMedian)},
             {u"painting"_s, round3(clockMedian - hiddenMedian)},
         }},
        {u"reference_parts_percent_median"_s, QJsonObject{
             {u"timer_and_texts_without_painting"_s, round3(referenceHiddenMedian)},
             {u"painting"_s, round3(referenceMedian - referenceHiddenMedian)},
         }},
        {u"rounds_figures"_s, roundFigures},
    });
    return 0;
}
