// SPDX-License-Identifier: GPL-3.0-or-later
// Serial: the time from a byte written to a virtual serial port to the
// clocks switching. socat makes a pair of virtual serial ports; the real
// program (offscreen) uses one end as its external buttons ("Botón externo",
// chosen through the window's own OK); a thread of the bench plays the board
// on the other end. For each press it reads the monotonic clock, writes '1'
// or '2' (in turn, so every press moves), and the program's side notes the
// monotonic clock when the press has gone through the game's
// press path (the clocks switched, the labels set). Runs: idle, with
// 10 000 noise bytes a second around the presses, and with both cores busy.
#include "commands.h"
#include "common.h"

#include "buttonsdriver.h"
#include "externalbuttonswindow.h"
#include "Index.h"
#include "serialbuttons.h"
#include "threadedtimer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// socat's pair of virtual serial ports, until destroyed.
class VirtualPorts
{
public:
    bool start()
    {
        if (!m_dir.isValid())
            return false;
        m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + clockEnd(),
                                                QStringLiteral("pty,raw,echo=0,link=") + boardEnd()});
        if (!m_socat.waitForStarted(10000))
            return false;
        for (int i = 0; i < 1000 && !(QFileInfo::exists(clockEnd()) && QFileInfo::exists(boardEnd())); ++i)
            QThread::msleep(10);
        return QFileInfo::exists(clockEnd()) && QFileInfo::exists(boardEnd());
    }
    ~VirtualPorts()
    {
        m_socat.terminate();
        m_socat.waitForFinished(5000);
    }
    QString clockEnd() const { return m_dir.filePath(QStringLiteral("reloj")); }
    QString boardEnd() const { return m_dir.filePath(QStringLiteral("placa")); }

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
};

struct RunResult
{
    std::vector<double> latencyMs;
    int wrongSwitches = 0;
    bool ok = false;
};

RunResult runOnce(Program &program, const VirtualPorts &ports, int presses, int noiseBytesPerSecond)
{
    RunResult result;
    TIndex &index = program.index();
    SerialButtons *port = program.forms->buttons->port();
    std::vector<std::atomic<std::int64_t>> written(static_cast<std::size_t>(presses));
    std::vector<std::int64_t> switched(std::size_t(presses), 0);
    int arrived = 0;
    // After the window's own connection: the press has gone through.
    const QMetaObject::Connection noted = QObject::connect(port, &SerialButtons::pressed, &index, [&](int player) {
        const std::int64_t now = monotonicNs();
        if (arrived < presses) {
            switched[std::size_t(arrived)] = now;
            if (int(index.game()->state().turno) != 3 - player || !(player == 1 ? index.timer2 : index.timer1)->isEnabled())
                ++result.wrongSwitches;
        }
        if (++arrived == presses)
            QCoreApplication::quit();
    });

    const int board = ::open(QFile::encodeName(ports.boardEnd()).constData(), O_WRONLY | O_NOCTTY);
    if (board < 0)
        return result;
    // Who presses first: the player whose clock runs (the previous run's
    // last press left one running), or player 1 at the start.
    const int first = index.game()->state().turno == 2 ? 2 : 1;
    std::thread boardThread([&] {
        std::mt19937 random(12345);
        std::uniform_int_distribution<int> gapMs(15, 35);
        QByteArray noise(noiseBytesPerSecond / 100, 'x');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = "\r\nab03\xff\x80 Z"[i % 11];
        for (int i = 0; i < presses; ++i) {
            const int gap = gapMs(random);
            if (noise.isEmpty()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(gap));
            } else {
                // Noise every 10 ms of the gap, the last chunk just before the press.
                for (int t = 0; t < gap; t += 10) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(10, gap - t)));
                    if (::write(board, noise.constData(), size_t(noise.size())) < 0)
                        return;
                }
            }
            const char byte = char('0' + ((first - 1 + i) % 2 + 1));
            written[std::size_t(i)].store(monotonicNs());
            if (::write(board, &byte, 1) != 1)
                return;
        }
    });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, &QCoreApplication::quit);
    giveUp.start(presses * 100 + 10000);
    QCoreApplication::exec();
    boardThread.join();
    ::close(board);
    QObject::disconnect(noted);

    result.ok = arrived == presses;
    for (int i = 0; i < std::min(arrived, presses); ++i)
        result.latencyMs.push_back(double(switched[std::size_t(i)] - written[std::size_t(i)].load()) / 1e6);
    return result;
}

} // namespace

int runSerial(int presses, const QString &out)
{
    VirtualPorts ports;
    if (!ports.start()) {
        std::fprintf(stderr, "serial: socat could not make the virtual ports (is socat installed?)\n");
        return 1;
    }
    Program program;
    program.start();
    ExternalButtonsWindow &window = *program.forms->externalButtons;
    window.ui.puerto->setText(ports.clockEnd());
    window.okClicked();
    if (program.index().game()->state().modoTeclado != 2 || !program.forms->buttons->isOpen()) {
        std::fprintf(stderr, "serial: the program did not take the virtual port as its external buttons\n");
        return 1;
    }
    std::printf("serial: %d presses a run, from the byte written to the clocks switched; load average %s\n", presses,
                qPrintable(loadAverage()));
    std::printf("%-28s %8s %8s %8s %8s %8s\n", "run", "presses", "p50 ms", "p99 ms", "max ms", "wrong");

    QJsonObject all;
    bool allOk = true;
    struct Run
    {
        const char *name;
        int noise;
        int load;
    };
    for (const Run &run : {Run{"idle", 0, 0}, Run{"noise_10000_bytes_per_s", 10000, 0}, Run{"both_cores_busy", 0, QThread::idealThreadCount()}}) {
        std::unique_ptr<Load> load;
        if (run.load > 0)
            load = std::make_unique<Load>(run.load);
        const RunResult r = runOnce(program, ports, presses, run.noise);
        load.reset();
        const Percentiles p = percentiles(r.latencyMs);
        std::printf("%-28s %8zu %8.3f %8.3f %8.3f %8d%s\n", run.name, r.latencyMs.size(), p.p50, p.p99, p.max,
                    r.wrongSwitches, r.ok ? "" : "  (presses lost)");
        std::fflush(stdout);
        allOk = allOk && r.ok && r.wrongSwitches == 0;
        all[QString::fromLatin1(run.name)] = QJsonObject{{QStringLiteral("presses"), int(r.latencyMs.size())},
                                                         {QStringLiteral("wrong_switches"), r.wrongSwitches},
                                                         {QStringLiteral("latency_ms"), toJson(p)}};
    }
    all[QStringLiteral("load_average_at_end")] = loadAverage();
    writeJson(out, all);
    program.index().Salir1Click();
    return allOk ? 0 : 1;
}
