// SPDX-License-Identifier: GPL-3.0-or-later
#include "process.h"

#include "common.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs the bench's own executable again as a child with its standard output on a pipe, and turns
// the lines it prints and the counters under /proc into one CostRun. costRun sets the order:
// spawnChild, readShown, a first reading of the counters, the "cost" line, a second reading, then
// waitEnd. The lines come through one buffer in the Child and have to be taken in the order
// printed. waitEnd reaps the process and closes the pipe, so it comes last, also on the paths
// where costRun gives up.
extern char **environ;

std::optional<std::string> Child::line(int timeoutMs)
{
    // One deadline covers the whole call, so output that trickles in without a newline cannot
    // stretch the wait.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The buffer is searched before the pipe is read, because one read may bring several
        // lines: from "measuring\ncost 1" this call returns "measuring" and leaves "cost 1" for
        // the next.
        const auto newline = pending.find('\n');
        if (newline != std::string::npos) {
            std::string text = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            return text;
        }
        // Less than a whole millisecond left rounds down to 0 and counts as timed out.
        const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (left <= 0)
            return std::nullopt;
        pollfd fd{out, POLLIN, 0};
        // A timeout and an interrupted poll both go back to the top, where the deadline decides.
        if (poll(&fd, 1, left) <= 0)
            continue;
        char buffer[512];
        const ssize_t n = read(out, buffer, sizeof buffer);
        // At end of output, text still without its newline is not returned.
        if (n <= 0)
            return std::nullopt;
        pending.append(buffer, std::size_t(n));
    }
}

// Polls about every 100 µs, which bounds how finely the end is timed. Both outcomes reap the child
// and close the pipe, so pid and out must not be used afterwards.
std::optional<Child::Ended> Child::waitEnd(int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (Clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            const std::int64_t at = monotonicNs();
            close(out);
            return Ended{at, status};
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // The wait after SIGKILL blocks until the child is reaped, so that no zombie stays behind.
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    close(out);
    return std::nullopt;
}

Child spawnChild(const QString &mode, int seconds)
{
    Child child;
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 makes on standard
    // output does not inherit the flag and stays open.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    // Read before the spawn, so that creating the process counts in the times from launch.
    child.launchedNs = monotonicNs();
    const std::string launched = std::to_string(child.launchedNs);
    const std::string modeText = mode.toStdString();
    const std::string secondsText = std::to_string(seconds);
    const char *argv[] = {self.c_str(), "child", modeText.c_str(), launched.c_str(), secondsText.c_str(), nullptr};
    if (posix_spawn(&child.pid, self.c_str(), &actions, nullptr, const_cast<char **>(argv), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, reading would never report the end of the child's
    // output.
    close(pipeFds[1]);
    child.out = pipeFds[0];
    return child;
}

std::optional<std::pair<double, double>> readShown(Child &child)
{
    const std::optional<std::string> shown = child.line(10000);
    long long exposed = 0, painted = 0;
    if (!shown || std::sscanf(shown->c_str(), "shown %lld %lld", &exposed, &painted) != 2)
        return std::nullopt;
    // Nanoseconds to milliseconds: 250000000 becomes 250.0.
    return std::pair{exposed / 1e6, painted / 1e6};
}

std::map<long long, ThreadWakes> threadWakes(pid_t pid)
{
    std::map<long long, ThreadWakes> threads;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + u'/' + tid + QStringLiteral("/comm"));
        QFile status(tasks + u'/' + tid + QStringLiteral("/status"));
        // A thread may end between the listing and the opening; it is then left out.
        if (!comm.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            continue;
        const QByteArray name = comm.readAll().trimmed();
        ThreadWakes &thread = threads[tid.toLongLong()];
        // On Linux the main thread's id equals the process id.
        thread.kind = tid.toLongLong() == pid ? "window" : name == "tick source" ? "tick source" : "other";
        // Matching from the start of the line keeps out "nonvoluntary_ctxt_switches:".
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:"))
                thread.wakes = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return threads;
}

namespace {

// The wakes between two readings, by kind, of the threads in both.
std::map<std::string, long long> wakesBetween(const std::map<long long, ThreadWakes> &before,
                                              const std::map<long long, ThreadWakes> &after)
{
    std::map<std::string, long long> wakes;
    for (const auto &[tid, thread] : after) {
        // A thread seen in only one reading has no difference to take; counting a new one would
        // add its wakes from before the span.
        const auto then = before.find(tid);
        if (then != before.end())
            wakes[thread.kind] += thread.wakes - then->second.wakes;
    }
    return wakes;
}

// For the server the kinds are of no use, since threadWakes calls the main thread of any process
// "window"; only the sum is kept.
long long allWakes(const std::map<std::string, long long> &wakes)
{
    long long sum = 0;
    for (const auto &[kind, count] : wakes)
        sum += count;
    return sum;
}

} // namespace

// The child says "shown", "measuring", "cost" and "leaving" (child.cpp).
std::optional<CostRun> costRun(const QString &mode, int seconds, pid_t server)
{
    CostRun run;
    Child child = spawnChild(mode, seconds);
    const auto shown = readShown(child);
    if (!shown) {
        std::fprintf(stderr, "%s: the program never showed its window\n", qPrintable(mode));
        child.waitEnd(1000);
        return std::nullopt;
    }
    run.exposedMs = shown->first;
    run.shownMs = shown->second;
    // An empty optional differs from the text, so a timeout, an end of output and another line all
    // end here.
    if (child.line(5000) != std::optional<std::string>("measuring")) {
        std::fprintf(stderr, "%s: the measurement did not start\n", qPrintable(mode));
        child.waitEnd(1000);
        return std::nullopt;
    }
    const double server0 = server > 0 ? cpuSecondsOf(server) : 0;
    const std::map<long long, ThreadWakes> serverWakes0 = server > 0 ? threadWakes(server) : std::map<long long, ThreadWakes>{};
    const std::map<long long, ThreadWakes> wakes0 = threadWakes(child.pid);
    // This wait spans the measurement itself, with 20 s to spare: for 10 seconds it allows 30000
    // ms. The second readings follow before the line is parsed, to keep their span close to the
    // child's.
    const std::optional<std::string> cost = child.line(seconds * 1000 + 20000);
    run.serverCpu = server > 0 ? cpuSecondsOf(server) - server0 : 0;
    const long long serverWakes = server > 0 ? allWakes(wakesBetween(serverWakes0, threadWakes(server))) : 0;
    const std::map<std::string, long long> wakes = wakesBetween(wakes0, threadWakes(child.pid));
    if (!cost || std::sscanf(cost->c_str(), "cost %lf %lf %d %ld %ld", &run.cpu, &run.wall, &run.counted, &run.hwm, &run.rss) != 5) {
        std::fprintf(stderr, "%s: no cost figures from the program\n", qPrintable(mode));
        child.waitEnd(1000);
        return std::nullopt;
    }
    if (run.wall > 0) {
        run.serverWakesPerSecond = double(serverWakes) / run.wall;
        for (const auto &[kind, count] : wakes)
            run.wakesPerSecond[kind] = double(count) / run.wall;
    }
    long long leavingNs = 0;
    if (const std::optional<std::string> leaving = child.line(5000))
        std::sscanf(leaving->c_str(), "leaving %lld", &leavingNs);
    const auto ended = child.waitEnd(5000);
    // -1 stands for a hang as well as for a "leaving" line that did not come or could not be read.
    run.exitMs = ended && leavingNs ? (ended->atNs - leavingNs) / 1e6 : -1;
    run.cleanExit = ended && WIFEXITED(ended->status) && WEXITSTATUS(ended->status) == 0;
    return run;
}

