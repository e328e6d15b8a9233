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
#include <QJsonObject>
#include <QKeyEvent>

#include <cstdio>
#include <vector>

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
    const auto pressButton = [&index](int side) { postButtonPress(index, side); };
    report("button", pressLatencies(index, presses, pressButton, 7));
    index.Pausa2Click();
    runEventsFor(200);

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
    report("key", pressLatencies(index, presses, typeKey, 7));

    all[QStringLiteral("load_average_at_end")] = loadAverage();
    writeJson(out, all);
    index.Salir1Click();
    return allOk ? 0 : 1;
}
