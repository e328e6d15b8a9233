// SPDX-License-Identifier: GPL-3.0-or-later
// Voice: a move button's press with the voice off and on (every
// announcement on), from the press posted to the other clock running; and,
// where a sound server and a speech service are reachable (scripts/bench.sh
// starts private ones), the time from F7 to its first sound on the server:
// the null sink's monitor is recorded with parec (10 ms chunks) and the first
// chunk above 1 % of full scale after F7 ends the measure; F8 silences it
// before the next.
#include "commands.h"
#include "common.h"

#include "Index.h"
#include "game.h"
#include "speech.h"
#include "voice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The first chunk of the monitor louder than 1 % of full scale.
bool loud(const QByteArray &chunk)
{
    const auto *samples = reinterpret_cast<const qint16 *>(chunk.constData());
    for (qsizetype i = 0; i < chunk.size() / 2; ++i) {
        if (std::abs(int(samples[i])) > 327)
            return true;
    }
    return false;
}

} // namespace

int runVoice(int count, int samples, const QString &out)
{
    Program program;
    program.start();
    TIndex &index = program.index();
    Voice &voice = *program.forms->voice;
    std::printf("voice: %d presses with the voice off and on; %d F7s to the first sound; load average %s\n", count,
                samples, qPrintable(loadAverage()));
    std::printf("%-22s %8s %8s %8s %8s\n", "measure", "count", "p50 ms", "p99 ms", "max ms");
    QJsonObject all;
    bool allOk = true;
    const auto report = [&](const char *name, const std::vector<double> &values, int wanted) {
        const Percentiles p = percentiles(values);
        std::printf("%-22s %8zu %8.3f %8.3f %8.3f\n", name, values.size(), p.p50, p.p99, p.max);
        std::fflush(stdout);
        allOk = allOk && int(values.size()) == wanted;
        all[QString::fromLatin1(name)] = QJsonObject{{QStringLiteral("count"), int(values.size())},
                                                     {QStringLiteral("latency_ms"), toJson(p)}};
    };

    index.game()->setInputMode(InputMode::Mouse);
    index.start2Click();
    const auto pressButton = [&index](int side) { postButtonPress(index, side); };
    report("press, voice off", pressLatencies(index, count, pressButton, 11), count);
    VoiceSettings on;
    on.announcements.on = true;
    voice.apply(on);
    runEventsFor(3000); // the engine opens
    report("press, voice on", pressLatencies(index, count, pressButton, 11), count);
    index.Pausa2Click();

    if (qEnvironmentVariableIsSet("PULSE_SERVER") && voice.speech()->problem().isEmpty() && samples > 0) {
        QProcess recorder;
        recorder.start(QStringLiteral("parec"), {QStringLiteral("--latency-msec=10"), QStringLiteral("-d"),
                                                 QStringLiteral("null.monitor"), QStringLiteral("--raw"),
                                                 QStringLiteral("--format=s16le"), QStringLiteral("--rate=44100"),
                                                 QStringLiteral("--channels=1")});
        std::int64_t asked = 0;
        std::vector<double> firstSound;
        std::int64_t lastLoud = monotonicNs();
        QObject::connect(&recorder, &QProcess::readyReadStandardOutput, &recorder, [&] {
            if (!loud(recorder.readAllStandardOutput()))
                return;
            lastLoud = monotonicNs();
            if (asked != 0) {
                firstSound.push_back(double(lastLoud - asked) / 1e6);
                asked = 0;
                index.ui.silence->trigger();
            }
        });
        runEventsFor(1000);
        for (int i = 0; i < samples; ++i) {
            // Silence first: nothing loud for 300 ms.
            QElapsedTimer limit;
            limit.start();
            while (monotonicNs() - lastLoud < 300'000'000 && limit.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            asked = monotonicNs();
            index.ui.sayState->trigger();
            limit.restart();
            while (asked != 0 && limit.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            asked = 0;
        }
        recorder.kill();
        recorder.waitForFinished(1000);
        report("F7 to the first sound", firstSound, samples);
    } else {
        std::printf("F7 to the first sound: no sound server or speech service (%s)\n",
                    qPrintable(voice.speech()->problem()));
    }
    all[QStringLiteral("load_average_at_end")] = loadAverage();
    writeJson(out, all);
    index.Salir1Click();
    return allOk ? 0 : 1;
}
