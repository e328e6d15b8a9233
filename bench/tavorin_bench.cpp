// Measures the clock: how well a running clock keeps true time, what a running
// clock costs, and how fast the program leaves. It links the real windows and
// starts the program the way windows/tavorin.cpp does; what a person would do
// (start a clock, choose "Salir") it does by calling the same handlers.
//
//   tavorin_bench accuracy [--seconds S] [--load N] [--out FILE]
//       A clock runs for S seconds (60 by default) with N busy processes
//       (0 by default) started and stopped by the bench. Player 1's clock is
//       driven by its real tick source (TThreadedTimer, 10 ms, time-critical);
//       in the same run player 2's clock is driven by the naive design kept
//       here as the reference: a thread that sleeps 10 ms after each handler
//       has returned.
//   tavorin_bench program [--seconds S] [--out FILE]
//       Starts the program as a child process, times it until its main window
//       is shown, lets a clock run for S seconds (20 by default) and measures
//       the CPU time and memory of the whole process, then the time "Salir"
//       takes to end it.
//   tavorin_bench leave [--runs N] [--out FILE]
//       N times (100 by default) each: start the program, run a clock, leave
//       through "Salir"; then N times through SIGTERM. Times each leave and
//       counts hangs and unclean exits.
//   tavorin_bench report FILE... [--out FILE]
//       Merges the results, prints the table and checks the targets.

#include "application.h"
#include "Conf.h"
#include "fonts.h"
#include "forms.h"
#include "main.h"
#include "messagebox.h"
#include "startup.h"
#include "terminationsignals.h"
#include "threadedtimer.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

using namespace Qt::StringLiterals;

namespace {

using Clock = std::chrono::steady_clock; // CLOCK_MONOTONIC on Linux
using namespace std::chrono_literals;

double toMs(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The monotonic clock in nanoseconds, comparable between processes.
std::int64_t monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double cpuSecondsOfProcess()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage); // all threads of the process
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// VmHWM or VmRSS of this process, in KiB.
long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The 1, 5 and 15 minute load averages: other work on the machine shows here.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).section(u' ', 0, 2);
}

struct Percentiles
{
    double p50 = 0, p99 = 0, max = 0, mean = 0;
};

Percentiles percentiles(std::vector<double> values)
{
    Percentiles p;
    if (values.empty())
        return p;
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) { // nearest rank
        const auto rank = std::size_t(std::ceil(q * double(values.size())));
        return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
    };
    p.p50 = at(0.50);
    p.p99 = at(0.99);
    p.max = values.back();
    double sum = 0;
    for (double v : values)
        sum += v;
    p.mean = sum / double(values.size());
    return p;
}

QJsonObject toJson(const Percentiles &p)
{
    return {{QStringLiteral("p50"), p.p50}, {QStringLiteral("p99"), p.p99}, {QStringLiteral("max"), p.max}, {QStringLiteral("mean"), p.mean}};
}

double round3(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}

void writeJson(const QString &path, const QJsonObject &object)
{
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    if (path.isEmpty()) {
        std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(2);
    }
    file.write(text);
}

// ---- the program, started as windows/tavorin.cpp starts it ---------------

struct Program
{
    std::unique_ptr<Forms> forms;
    TIndex *index() const { return forms->Index; }

    void start()
    {
        setUpApplication();
        forms = std::make_unique<Forms>();
        onTerminationSignal(forms->Index, [this] { forms->Index->Salir1Click(); });
        forms->Index->show();
    }
};

// ---- busy processes for the loaded runs ---------------------------------

class Load
{
public:
    explicit Load(int processes)
    {
        const pid_t parent = getpid();
        for (int i = 0; i < processes; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                // Only a busy loop here; it ends with the bench even if the
                // bench is killed.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (getppid() != parent)
                    _exit(0);
                volatile std::uint64_t spin = 0;
                for (;;)
                    spin = spin * 6364136223846793005ULL + 1442695040888963407ULL;
            }
            if (pid > 0)
                m_children.push_back(pid);
        }
    }
    ~Load()
    {
        for (pid_t pid : m_children)
            kill(pid, SIGKILL);
        for (pid_t pid : m_children)
            waitpid(pid, nullptr, 0);
    }
    Load(const Load &) = delete;
    Load &operator=(const Load &) = delete;

private:
    std::vector<pid_t> m_children;
};

// ---- accuracy ------------------------------------------------------------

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
};

int hundredthsLeft(ClockState &state, int n)
{
    PlayerClock p = state.player(n);
    return (int(p.minuto) * 60 + p.segundo) * 100 + p.centesima;
}

QJsonObject sideFigures(const SideRecord &record, Clock::time_point start, Clock::time_point stop,
                        int countedHundredths)
{
    std::vector<double> lateness;
    lateness.reserve(record.arrivals.size());
    for (std::size_t k = 0; k < record.arrivals.size(); ++k)
        lateness.push_back(toMs(record.arrivals[k] - (start + (k + 1) * 10ms)));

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
        {QStringLiteral("lateness_ms"), toJson([&] {
             Percentiles p = percentiles(lateness);
             p.p50 = round3(p.p50), p.p99 = round3(p.p99), p.max = round3(p.max), p.mean = round3(p.mean);
             return p;
         }())},
    };
}

int runAccuracy(int seconds, int loadProcesses, const QString &out)
{
    Program program;
    program.start();
    setMessagePresenter([](MessageKind, const QString &text) {
        std::fprintf(stderr, "message during the run: %s\n", qPrintable(text));
    });
    TIndex &index = *program.index();

    // Long enough clocks for any run: 255 minutes each, through the apply.
    Tconfigurar &conf = *program.forms->configurar;
    conf.ui.minutos1->setText(QStringLiteral("255"));
    conf.ui.minutos2->setText(QStringLiteral("255"));
    conf.aplicarClick();
    const int startLeft1 = hundredthsLeft(index.estado, 1);
    const int startLeft2 = hundredthsLeft(index.estado, 2);

    // Player 1: the real tick source and the real handler, with the arrival
    // of each tick noted before the handler runs.
    SideRecord real, naive;
    const std::size_t expected = std::size_t(seconds) * 100 + 1000;
    real.arrivals.reserve(expected);
    naive.arrivals.reserve(expected);
    QObject::disconnect(index.timer1, &TThreadedTimer::OnTimer, &index, &TIndex::Timer1Timer);
    QObject::connect(index.timer1, &TThreadedTimer::OnTimer, &index, [&] {
        real.arrivals.push_back(Clock::now());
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
            counted1 = startLeft1 - hundredthsLeft(index.estado, 1);
            counted2 = startLeft2 - hundredthsLeft(index.estado, 2);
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
        std::printf("  %-28s %8lld %10.3f %10.1f %12.3f %8.3f %8.3f %8.3f\n", name,
                    f[QStringLiteral("ticks")].toInteger(), f[QStringLiteral("error_ms")].toDouble(),
                    f[QStringLiteral("error_ppm")].toDouble(), f[QStringLiteral("error_at_stop_ms")].toDouble(),
                    l[QStringLiteral("p50")].toDouble(), l[QStringLiteral("p99")].toDouble(), l[QStringLiteral("max")].toDouble());
    };
    std::printf("accuracy: %d s, %d busy processes (load average before %s, after %s)\n", seconds, loadProcesses,
                qPrintable(loadBefore), qPrintable(loadAfter));
    std::printf("  %-28s %8s %10s %10s %12s %8s %8s %8s\n", "tick source", "ticks", "error ms", "ppm",
                "at stop ms", "late p50", "p99", "max");
    row("TThreadedTimer (ours)", realFigures);
    row("naive: sleep after handler", naiveFigures);
    std::fflush(stdout);
    writeJson(out, result);
    return 0;
}

// ---- the program as a child process --------------------------------------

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

void say(const char *format, ...) __attribute__((format(printf, 1, 2)));
void say(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Measures this process's CPU time over `seconds`, then reports it with the
// memory figures and the hundredths that `counted` says were counted.
void measureCost(QObject *context, int seconds, std::function<int()> counted, std::function<void()> then)
{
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

// Modes of the child process:
//   program         run a clock for `seconds`, report its cost, leave by "Salir"
//   program-hidden  the same with the main window hidden (nothing is painted)
//   program-idle    the same with no clock running
//   program-opaque-labels  the same with the clock labels made opaque (a
//                   what-if: only the labels are repainted at each tick)
//   ticks-only      no windows: one tick source with an empty handler
//   qtimer-only     no windows: a 10 ms QTimer with an empty handler, the
//                   least that waking up 100 times a second costs here
//   paint-census    run a clock for `seconds` and count the paint events
//                   per widget (what each tick makes the program draw)
//   salir           run a clock briefly, then leave by "Salir"
//   sigterm         run a clock and wait for SIGTERM
int runChild(const QString &mode, std::int64_t launchedNs, int seconds)
{
    if (mode == u"ticks-only"_s) {
        TThreadedTimer source;
        source.setInterval(10);
        source.setThreadPriority(QThread::TimeCriticalPriority);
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
    Program program;
    program.start();
    setMessagePresenter([](MessageKind, const QString &text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });
    TIndex &index = *program.index();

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
        if (mode == u"program-opaque-labels"_s) {
            // What-if: labels that paint their own background, so that a
            // change repaints only the label and not the window behind it.
            for (QLabel *label : {index.ui.tiempo1, index.ui.tiempo2, index.ui.centesimas1, index.ui.centesimas2})
                label->setAutoFillBackground(true);
        }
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
                measureCost(&index, seconds, [&index] { return 360000 - hundredthsLeft(index.estado, 1); }, leave);
            });
        } else if (mode == u"salir"_s) {
            QTimer::singleShot(150, &index, leave);
        } else {
            QTimer::singleShot(150, &index, [] { say("ready"); });
        }
    });
    return QApplication::exec();
}

// The parent's side.
struct Child
{
    pid_t pid = -1;
    int out = -1;
    std::string pending;
    std::int64_t launchedNs = 0;

    // Next line of the child's output, or nothing at the end or after timeout.
    std::optional<std::string> line(int timeoutMs)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            const auto newline = pending.find('\n');
            if (newline != std::string::npos) {
                std::string text = pending.substr(0, newline);
                pending.erase(0, newline + 1);
                return text;
            }
            const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
            if (left <= 0)
                return std::nullopt;
            pollfd fd{out, POLLIN, 0};
            if (poll(&fd, 1, left) <= 0)
                continue;
            char buffer[512];
            const ssize_t n = read(out, buffer, sizeof buffer);
            if (n <= 0)
                return std::nullopt;
            pending.append(buffer, std::size_t(n));
        }
    }

    // Waits for the child to end; the monotonic time it was seen gone, or
    // nothing when it hangs (it is then killed).
    struct Ended
    {
        std::int64_t atNs;
        int status;
    };
    std::optional<Ended> waitEnd(int timeoutMs)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        int status = 0;
        while (Clock::now() < deadline) {
            const pid_t r = waitpid(pid, &status, WNOHANG);
            if (r == pid) {
                const std::int64_t at = monotonicNs();
                close(out);
                return Ended{at, status};
            }
            std::this_thread::sleep_for(100us);
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        close(out);
        return std::nullopt;
    }
};

Child spawnChild(const QString &mode, int seconds)
{
    Child child;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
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
    return std::pair{exposed / 1e6, painted / 1e6};
}

struct CostRun
{
    double shownMs = -1, exposedMs = -1;
    double cpu = 0, wall = 0;
    int counted = 0;
    long hwm = 0, rss = 0;
    double exitMs = -1;
    bool cleanExit = false;
    double percent() const { return wall > 0 ? cpu / wall * 100.0 : 0; }
};

std::optional<CostRun> costRun(const QString &mode, int seconds)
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
    const std::optional<std::string> cost = child.line(seconds * 1000 + 20000);
    if (!cost || std::sscanf(cost->c_str(), "cost %lf %lf %d %ld %ld", &run.cpu, &run.wall, &run.counted, &run.hwm, &run.rss) != 5) {
        std::fprintf(stderr, "%s: no cost figures from the program\n", qPrintable(mode));
        child.waitEnd(1000);
        return std::nullopt;
    }
    long long leavingNs = 0;
    if (const std::optional<std::string> leaving = child.line(5000))
        std::sscanf(leaving->c_str(), "leaving %lld", &leavingNs);
    const auto ended = child.waitEnd(5000);
    run.exitMs = ended && leavingNs ? (ended->atNs - leavingNs) / 1e6 : -1;
    run.cleanExit = ended && WIFEXITED(ended->status) && WEXITSTATUS(ended->status) == 0;
    return run;
}

int runProgram(int seconds, const QString &out)
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", u"xcb"_s);
    const std::optional<CostRun> main = costRun(u"program"_s, seconds);
    if (!main)
        return 1;
    std::printf("program (%s): window shown after %.1f ms (exposed %.1f ms); a running clock costs %.3f %% of one core "
                "(%.3f s CPU in %.2f s, %d hundredths counted); VmHWM %.1f MiB, VmRSS %.1f MiB; Salir to exit %.1f ms\n",
                qPrintable(platform), main->shownMs, main->exposedMs, main->percent(), main->cpu, main->wall, main->counted,
                main->hwm / 1024.0, main->rss / 1024.0, main->exitMs);

    // Where the cost goes: the same process without painting, without a
    // running clock, and a bare tick source.
    QJsonObject breakdown;
    std::printf("  cost breakdown (%% of one core):");
    for (const QString &mode : {u"program-hidden"_s, u"program-opaque-labels"_s, u"program-idle"_s, u"ticks-only"_s, u"qtimer-only"_s}) {
        if (const std::optional<CostRun> run = costRun(mode, seconds)) {
            breakdown[mode] = round3(run->percent());
            std::printf("  %s %.3f", qPrintable(mode), run->percent());
        }
    }
    std::printf("\n");
    std::fflush(stdout);
    writeJson(out, {
        {u"platform"_s, platform},
        {u"window_shown_ms"_s, round3(main->shownMs)},
        {u"window_exposed_ms"_s, round3(main->exposedMs)},
        {u"seconds"_s, round3(main->wall)},
        {u"cpu_seconds"_s, round3(main->cpu)},
        {u"cpu_percent_of_one_core"_s, round3(main->percent())},
        {u"hundredths_counted"_s, main->counted},
        {u"vm_hwm_mib"_s, round3(main->hwm / 1024.0)},
        {u"vm_rss_mib"_s, round3(main->rss / 1024.0)},
        {u"salir_to_exit_ms"_s, round3(main->exitMs)},
        {u"clean_exit"_s, main->cleanExit},
        {u"cpu_percent_breakdown"_s, breakdown},
    });
    return 0;
}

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
        shownTimes.push_back(shown->second);
        std::int64_t fromNs = 0;
        if (mode == QStringLiteral("sigterm")) {
            if (child.line(5000) != std::optional<std::string>("ready")) {
                ++failedStarts;
                child.waitEnd(1000);
                continue;
            }
            fromNs = monotonicNs();
            kill(child.pid, SIGTERM);
        } else {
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
            ++hangs;
            continue;
        }
        if (!WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0)
            ++unclean;
        times.push_back((ended->atNs - fromNs) / 1e6);
    }
    Percentiles p = percentiles(times);
    Percentiles s = percentiles(shownTimes);
    std::printf("  %-22s %5d %8.1f %8.1f %8.1f %6d %8d %8d   (window shown p50 %.1f ms, max %.1f ms)\n",
                qPrintable(mode == QStringLiteral("salir") ? QStringLiteral("Salir") : QStringLiteral("SIGTERM")),
                int(times.size()), p.p50, p.p99, p.max, hangs, unclean, failedStarts, s.p50, s.max);
    std::fflush(stdout);
    return {
        {QStringLiteral("runs"), runs},
        {QStringLiteral("timed"), int(times.size())},
        {QStringLiteral("exit_ms"), toJson({round3(p.p50), round3(p.p99), round3(p.max), round3(p.mean)})},
        {QStringLiteral("hangs"), hangs},
        {QStringLiteral("unclean_exits"), unclean + failedStarts},
        {QStringLiteral("failed_starts"), failedStarts},
        {QStringLiteral("window_shown_ms"), toJson({round3(s.p50), round3(s.p99), round3(s.max), round3(s.mean)})},
    };
}

int runLeave(int runs, const QString &out)
{
    std::printf("leaving while a clock runs, %d runs each (times in ms from the request to the end of the process)\n", runs);
    std::printf("  %-22s %5s %8s %8s %8s %6s %8s %8s\n", "way out", "runs", "p50", "p99", "max", "hangs", "unclean", "no start");
    const QJsonObject salir = leaveRuns(QStringLiteral("salir"), runs);
    const QJsonObject sigterm = leaveRuns(QStringLiteral("sigterm"), runs);
    writeJson(out, {{QStringLiteral("salir"), salir}, {QStringLiteral("sigterm"), sigterm}});
    return 0;
}

// ---- report --------------------------------------------------------------

int runReport(const QStringList &files, const QString &out)
{
    QJsonObject all;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString key = QFileInfo(path).completeBaseName();
        all[key] = QJsonDocument::fromJson(file.readAll()).object();
    }

    struct Target
    {
        QString what;
        double value;
        QString unit;
        QString limit;
        bool met;
    };
    std::vector<Target> targets;
    const auto get = [&](const QString &path) -> std::optional<double> {
        QJsonValue v = all;
        for (const QString &part : path.split(u'.')) {
            if (!v.isObject() || !v.toObject().contains(part))
                return std::nullopt;
            v = v.toObject().value(part);
        }
        return v.toDouble();
    };
    const auto add = [&](const QString &what, const QString &path, const QString &unit, double limit, bool absolute, const QString &limitText) {
        if (const std::optional<double> v = get(path))
            targets.push_back({what, *v, unit, limitText, (absolute ? std::abs(*v) : *v) < limit});
    };
    for (const QString &run : {QStringLiteral("accuracy_idle"), QStringLiteral("accuracy_loaded")}) {
        const QString label = run == QStringLiteral("accuracy_idle") ? QStringLiteral("idle") : QStringLiteral("loaded");
        add(u"counted time error, %1"_s.arg(label), run + u".threaded_timer.error_ms"_s, u"ms"_s, 10.0001, true, u"|e| <= 10"_s);
        add(u"counted time error, naive design, %1"_s.arg(label), run + u".naive_sleep_after_handler.error_ms"_s, u"ms"_s, 1e300, true, u"(reference)"_s);
    }
    add(u"tick lateness p99, idle"_s, u"accuracy_idle.threaded_timer.lateness_ms.p99"_s, u"ms"_s, 3, false, u"< 3"_s);
    for (const QString &run : {QStringLiteral("program_offscreen"), QStringLiteral("program_xcb")}) {
        const QString label = run.mid(8);
        add(u"CPU while a clock runs (%1)"_s.arg(label), run + u".cpu_percent_of_one_core"_s, u"% of a core"_s, 1.5, false, u"< 1.5"_s);
        add(u"resident memory VmHWM (%1)"_s.arg(label), run + u".vm_hwm_mib"_s, u"MiB"_s, 60, false, u"< 60"_s);
        add(u"start to window shown (%1)"_s.arg(label), run + u".window_shown_ms"_s, u"ms"_s, 300, false, u"< 300"_s);
    }
    // Over the 2 x N starts of the leave runs (offscreen).
    add(u"start to window shown, median of the leave runs"_s, u"leave.salir.window_shown_ms.p50"_s, u"ms"_s, 300, false, u"< 300"_s);
    add(u"start to window shown, worst of the leave runs"_s, u"leave.salir.window_shown_ms.max"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    add(u"Salir to exit, median of the runs"_s, u"leave.salir.exit_ms.p50"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    add(u"Salir to exit, worst of the runs"_s, u"leave.salir.exit_ms.max"_s, u"ms"_s, 100, false, u"< 100"_s);
    add(u"Salir: hangs"_s, u"leave.salir.hangs"_s, QString(), 0.5, false, u"0"_s);
    add(u"Salir: unclean exits or failed starts"_s, u"leave.salir.unclean_exits"_s, QString(), 0.5, false, u"0"_s);
    add(u"SIGTERM to exit, median of the runs"_s, u"leave.sigterm.exit_ms.p50"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    add(u"SIGTERM to exit, worst of the runs"_s, u"leave.sigterm.exit_ms.max"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    add(u"SIGTERM: hangs"_s, u"leave.sigterm.hangs"_s, QString(), 0.5, false, u"0"_s);
    add(u"SIGTERM: unclean exits or failed starts"_s, u"leave.sigterm.unclean_exits"_s, QString(), 0.5, false, u"0"_s);

    std::printf("\n%-44s %12s %-12s %-12s %s\n", "figure", "measured", "unit", "target", "");
    QJsonArray checks;
    bool allMet = true;
    for (const Target &t : targets) {
        const bool reference = t.limit == QStringLiteral("(reference)");
        std::printf("%-44s %12.3f %-12s %-12s %s\n", qPrintable(t.what), t.value, qPrintable(t.unit), qPrintable(t.limit),
                    reference ? "" : t.met ? "met" : "NOT MET");
        if (!reference) {
            allMet = allMet && t.met;
            checks.append(QJsonObject{{QStringLiteral("figure"), t.what}, {QStringLiteral("value"), t.value},
                                      {QStringLiteral("target"), t.limit}, {QStringLiteral("met"), t.met}});
        }
    }
    all[QStringLiteral("targets")] = checks;
    all[QStringLiteral("all_targets_met")] = allMet;
    writeJson(out, all);
    return 0;
}

int option(const QStringList &args, const QString &name, int fallback)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
}

QString optionText(const QStringList &args, const QString &name)
{
    const qsizetype i = args.indexOf(name);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

int usage()
{
    std::fprintf(stderr, "usage: tavorin_bench accuracy [--seconds S] [--load N] [--out FILE]\n"
                         "       tavorin_bench program [--seconds S] [--out FILE]\n"
                         "       tavorin_bench leave [--runs N] [--out FILE]\n"
                         "       tavorin_bench report FILE... [--out FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (command == QStringLiteral("child")) {
        if (argc < 5)
            return usage();
        QApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), std::atoll(argv[3]), std::atoi(argv[4]));
    }
    if (command == QStringLiteral("accuracy")) {
        QApplication app(argc, argv);
        const QStringList args = QCoreApplication::arguments();
        return runAccuracy(option(args, QStringLiteral("--seconds"), 60), option(args, QStringLiteral("--load"), 0),
                           optionText(args, QStringLiteral("--out")));
    }
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QString out = optionText(args, QStringLiteral("--out"));
    if (command == QStringLiteral("program"))
        return runProgram(option(args, QStringLiteral("--seconds"), 20), out);
    if (command == QStringLiteral("leave"))
        return runLeave(option(args, QStringLiteral("--runs"), 100), out);
    if (command == QStringLiteral("report")) {
        QStringList files;
        for (qsizetype i = 2; i < args.size(); ++i) {
            if (args.at(i) == QStringLiteral("--out")) {
                ++i;
                continue;
            }
            files << args.at(i);
        }
        return runReport(files, out);
    }
    return usage();
}
