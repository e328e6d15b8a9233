// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's side of a child process (the bench itself started as
// `tavorin_bench child MODE ...`): its output read line by line, its end.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <sys/types.h>

struct Child
{
    pid_t pid = -1;
    int out = -1;
    std::string pending;
    std::int64_t launchedNs = 0;

    // Next line of the child's output; nothing at its end or after timeout.
    std::optional<std::string> line(int timeoutMs);

    // Waits for the child to end: the monotonic time it was seen gone, or
    // nothing when it hangs (it is then killed).
    struct Ended
    {
        std::int64_t atNs;
        int status;
    };
    std::optional<Ended> waitEnd(int timeoutMs);
};

// Starts `tavorin_bench child MODE launched seconds`.
Child spawnChild(const QString &mode, int seconds);

// Reads the child's "shown EXPOSED PAINTED" line: milliseconds from launch.
std::optional<std::pair<double, double>> readShown(Child &child);

// One measured run of a child mode (see child.cpp): its CPU over `seconds`,
// memory, time to show and to leave, and the CPU that the process `server`
// (the X server; 0 for none) spent over the same span.
struct CostRun
{
    double shownMs = -1, exposedMs = -1;
    double cpu = 0, wall = 0;
    int counted = 0;
    long hwm = 0, rss = 0;
    double exitMs = -1;
    bool cleanExit = false;
    double serverCpu = 0;
    // Wake-ups per second over the same span: each of the program's threads
    // by kind ("window" is the program's main thread, "tick source" both tick
    // sources' threads, "other" Qt's own threads) and the X server.
    std::map<std::string, double> wakesPerSecond;
    double serverWakesPerSecond = 0;
    double wakes(const std::string &thread) const
    {
        const auto it = wakesPerSecond.find(thread);
        return it == wakesPerSecond.end() ? 0 : it->second;
    }
    double percent() const { return wall > 0 ? cpu / wall * 100.0 : 0; }
    double serverPercent() const { return wall > 0 ? serverCpu / wall * 100.0 : 0; }
    double totalPercent() const { return percent() + serverPercent(); }
};
// The times each thread of `pid` has gone to sleep and been woken again
// (voluntary context switches), by thread id, with its kind as in CostRun.
struct ThreadWakes
{
    std::string kind;
    long long wakes = 0;
};
std::map<long long, ThreadWakes> threadWakes(pid_t pid);

std::optional<CostRun> costRun(const QString &mode, int seconds, pid_t server = 0);
