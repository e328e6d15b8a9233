// SPDX-License-Identifier: GPL-3.0-or-later
// Press: the time from a press arriving to the other clock running, for a
// move button (a mouse press on it) and for a player's key. The real program
// (offscreen) runs its clocks; for each press the bench reads the monotonic
// clock, posts the event as the window system would deliver it, and notes
// the monotonic clock when the game says the other clock runs. The button
// acts when it goes down: the release comes 80 ms later, as a player's
// finger would, and is not waited for. The external button's figures are
// the serial command's (from the byte written to the clocks switched).
#include "commands.h"
#include "common.h"

#include "Index.h"
#include "game.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Runs the event loop for `ms` milliseconds (the clocks tick meanwhile).
void wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// `presses` presses, each `deliver(side)` for the side whose clock runs;
// the latency of each from the event posted to the other clock running.
std::vector<double> measure(TIndex &index, int presses, const std::function<void(int side)> &deliver)
{
    std::vector<double> latencyMs;
    Game *game = index.game();
    std::int64_t posted = 0;
    int expected = 0;
    const QMetaObject::Connection noted = QObject::connect(game, &Game::runningChanged, &index, [&](int side) {
        if (side == expected && posted != 0) {
            latencyMs.push_back(double(monotonicNs() - posted) / 1e6);
            posted = 0;
        }
    });
    QRandomGenerator random(7);
    for (int i = 0; i < presses; ++i) {
        const int side = game->runningSide();
        expected = 3 - side;
        posted = monotonicNs();
        deliver(side);
        QElapsedTimer limit;
        limit.start();
        while (posted != 0 && limit.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        wait(10 + random.bounded(20));
    }
    QObject::disconnect(noted);
    return latencyMs;
}

} // namespace

int runPress(int presses, const QString &out)
{
    Program program;
    program.start();
    TIndex &index = program.index();
    Game *game = index.game();
    std::printf("press: %d presses of each kind, from the press posted to the other clock running; load average %s\n",
                presses, qPrintable(loadAverage()));
    std::printf("%-12s %8s %8s %8s %8s\n", "input", "presses", "p50 ms", "p99 ms", "max ms");

    QJsonObject all;
    bool allOk = true;
    const auto report = [&](const char *name, const std::vector<double> &latency) {
        const Percentiles p = percentiles(latency);
        std::printf("%-12s %8zu %8.3f %8.3f %8.3f\n", name, latency.size(), p.p50, p.p99, p.max);
        std::fflush(stdout);
        allOk = allOk && int(latency.size()) == presses;
        all[QString::fromLatin1(name)] = QJsonObject{{QStringLiteral("presses"), int(latency.size())},
                                                     {QStringLiteral("latency_ms"), toJson(p)}};
    };

    // The move buttons: player 2 starts player 1's clock, then each press is
    // that of the player whose clock runs.
    game->setInputMode(InputMode::Mouse);
    index.start2Click();
    const auto pressButton = [&index](int side) {
        QPushButton *button = side == 1 ? index.ui.start1 : index.ui.start2;
        const QPointF at = QRectF(button->rect()).center();
        const QPointF global = button->mapToGlobal(at);
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
        QTimer::singleShot(80, button, [button, at, global] {
            QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(button, &release);
        });
    };
    report("button", measure(index, presses, pressButton));
    index.Pausa2Click();
    wait(200);

    // The keys: "a" for player 1, "l" for player 2, typed on the main window.
    game->setInputMode(InputMode::Keys);
    game->setKey(1, u'a');
    game->setKey(2, u'l');
    index.reanudar1Click();
    const auto typeKey = [&index](int side) {
        const Qt::Key key = side == 1 ? Qt::Key_A : Qt::Key_L;
        const QString text = side == 1 ? QStringLiteral("a") : QStringLiteral("l");
        QCoreApplication::postEvent(&index, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(&index, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    };
    report("key", measure(index, presses, typeKey));

    all[QStringLiteral("load_average_at_end")] = loadAverage();
    writeJson(out, all);
    index.Salir1Click();
    return allOk ? 0 : 1;
}
