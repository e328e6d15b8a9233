// SPDX-License-Identifier: GPL-3.0-or-later
// What every benchmark shares: time and CPU readings, percentiles, JSON
// output, the program started as windows/tavorin.cpp starts it, and busy
// processes for the loaded runs.
#pragma once

#include "game.h"
#include "forms.h"

#include <QJsonObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <sys/types.h>

using Clock = std::chrono::steady_clock; // CLOCK_MONOTONIC on Linux

class TIndex;

double toMs(Clock::duration d);

// The monotonic clock in nanoseconds, comparable between processes.
std::int64_t monotonicNs();

// CPU seconds (user and system) of this process, all threads.
double cpuSecondsOfProcess();

// CPU seconds (user and system) of another process, from /proc; -1 when gone.
double cpuSecondsOf(pid_t pid);

// A field of /proc/self/status in KiB ("VmHWM", "VmRSS"); -1 when missing.
long statusKiB(const char *field);

// The 1, 5 and 15 minute load averages: other work on the machine shows here.
QString loadAverage();

struct Percentiles
{
    double p50 = 0, p99 = 0, max = 0, mean = 0;
};
Percentiles percentiles(std::vector<double> values); // nearest rank
double median(std::vector<double> values);
QJsonObject toJson(const Percentiles &p); // rounded to microseconds
double round3(double v);

// Writes the object to the file, or to standard output when path is empty.
void writeJson(const QString &path, const QJsonObject &object);

// A line on standard output, flushed at once (children talk to the bench
// through it).
void say(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The program, started as windows/tavorin.cpp starts it; messages that would
// open a box are printed to standard error instead.
struct Program
{
    std::unique_ptr<Forms> forms;
    TIndex &index() const { return *forms->Index; }
    void start();
};

// Runs the event loop for `ms` milliseconds (the clocks tick meanwhile).
void runEventsFor(int ms);

// A mouse press on player `side`'s move button, posted as the window system
// would deliver it; the release comes 80 ms later, as a player's finger
// would, and is not waited for.
void postButtonPress(TIndex &index, int side);

// `presses` presses, each `deliver(side)` for the side whose clock runs,
// 10 to 30 ms apart (drawn from `seed`); the latency of each, in ms, from
// the press delivered to the game saying the other clock runs.
std::vector<double> pressLatencies(TIndex &index, int presses, const std::function<void(int side)> &deliver,
                                   quint32 seed);

// Processes that keep cores busy until destroyed (they also end with the
// bench if it is killed).
class Load
{
public:
    explicit Load(int processes);
    ~Load();
    Load(const Load &) = delete;
    Load &operator=(const Load &) = delete;

private:
    std::vector<pid_t> m_children;
};
