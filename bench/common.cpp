// SPDX-License-Identifier: GPL-3.0-or-later
#include "common.h"

#include "Index.h"
#include "messagebox.h"
#include "startup.h"
#include "terminationsignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Gives the benchmarks their clock and CPU readings, statistics and output, and drives the program
// under measurement. Program::start brings up the real forms, after which pressLatencies can
// deliver presses and time the game's answer to each. Both pressLatencies and runEventsFor pump
// the event loop by hand on the calling thread, so signals and timers are handled while they wait.
// Load competes for the cores from separate processes, which keeps its work out of this process's
// own CPU figures.
double toMs(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

std::int64_t monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // The seconds are widened before multiplying, so the product is computed in 64 bits whatever
    // the width of time_t.
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

double cpuSecondsOfProcess()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double cpuSecondsOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    // Read whole because the command name in parentheses can itself contain spaces or ')', so only
    // the last ')' marks its end.
    const QByteArray text = stat.readAll();
    // Fields after the command name (which may hold spaces): utime is the
    // 14th field of the line, stime the 15th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The list starts at the line's 3rd field, so field 14 is index 11 and field 15 is index 12;
    // 13 entries are the least that hold both.
    if (fields.size() < 13)
        return -1;
    return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon makes the whole field name match, not just a prefix of a longer one.
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).section(u' ', 0, 2);
}

// Takes a copy, so sorting leaves the caller's order alone; with no values every figure stays 0.
Percentiles percentiles(std::vector<double> values)
{
    Percentiles p;
    if (values.empty())
        return p;
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        // With 10 values, q 0.50 gives rank 5 (index 4) and q 0.99 gives 9.9, rounded up to rank
        // 10 (index 9).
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

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double round3(double v)
{
    return std::round(v * 1000.0) / 1000.0;
}

QJsonObject toJson(const Percentiles &p)
{
    return {{QStringLiteral("p50"), round3(p.p50)}, {QStringLiteral("p99"), round3(p.p99)},
            {QStringLiteral("max"), round3(p.max)}, {QStringLiteral("mean"), round3(p.mean)}};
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

void say(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fputc('\n', stdout);
    // Output to a pipe is block-buffered, so without the flush the reader would get the line late.
    std::fflush(stdout);
}

void Program::start()
{
    setUpApplication();
    forms = std::make_unique<Forms>();
    onTerminationSignal(forms->Index, [this] { forms->Index->Salir1Click(); });
    // Set before the window is shown, so messages raised by showing it are already printed.
    setMessagePresenter([](MessageKind, const QString &text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    forms->Index->show();
}

Load::Load(int processes)
{
    const pid_t parent = getpid();
    for (int i = 0; i < processes; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // The death signal covers only a parent that dies after prctl; a changed parent id
            // means it died earlier, so the child leaves by itself.
            if (getppid() != parent)
                _exit(0);
            // Volatile keeps the compiler from dropping the endless computation.
            volatile std::uint64_t spin = 0;
            for (;;)
                spin = spin * 6364136223846793005ULL + 1442695040888963407ULL;
        }
        if (pid > 0)
            m_children.push_back(pid);
    }
}

Load::~Load()
{
    // All are killed before any is waited for, so they stop together; the waits then reap them.
    for (pid_t pid : m_children)
        kill(pid, SIGKILL);
    for (pid_t pid : m_children)
        waitpid(pid, nullptr, 0);
}

void runEventsFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

void postButtonPress(TIndex &index, int side)
{
    QPushButton *button = side == 1 ? index.ui.start1 : index.ui.start2;
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    // The posted event must be on the heap because the queue takes ownership; the release is sent
    // synchronously, so it can live on the stack.
    QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QTimer::singleShot(80, button, [button, at, global] {
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(button, &release);
    });
}

std::vector<double> pressLatencies(TIndex &index, int presses, const std::function<void(int side)> &deliver,
                                   quint32 seed)
{
    std::vector<double> latencyMs;
    Game *game = index.game();
    std::int64_t posted = 0;
    int expected = 0;
    const QMetaObject::Connection noted = QObject::connect(game, &Game::runningChanged, &index, [&](int side) {
        // A non-zero posted means a press awaits its answer; clearing it ends the wait and stops a
        // second signal from counting.
        if (side == expected && posted != 0) {
            latencyMs.push_back(double(monotonicNs() - posted) / 1e6);
            posted = 0;
        }
    });
    QRandomGenerator random(seed);
    for (int i = 0; i < presses; ++i) {
        const int side = game->runningSide();
        expected = 3 - side;
        // Stamped before delivery, since deliver may switch the clocks before it returns.
        posted = monotonicNs();
        deliver(side);
        QElapsedTimer limit;
        limit.start();
        // After a second without an answer the loop moves on, so the result can hold fewer values
        // than presses.
        while (posted != 0 && limit.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        runEventsFor(10 + int(random.bounded(20)));
    }
    // The handler refers to locals of this function and must not outlive it.
    QObject::disconnect(noted);
    return latencyMs;
}
