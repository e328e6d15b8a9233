// SPDX-License-Identifier: GPL-3.0-or-later
// Game: a whole game of many presses, through the real tick sources and the
// real press handlers (TIndex::Button2Click and TIndex::start2Click, what a
// click on a move button calls). The moves' lengths are random (seeded):
// most are short, 15 to 60 ms, as when both players press fast, and one in
// ten is long, 0.1 to 3 s. For each player: the time their clock counted
// against the time it really ran, measured with QElapsedTimer from the press
// that started it to the press that stopped it; and, beside it, what the
// clock's tick source still kept for it when the game stopped (the interval
// in progress and any tick due but not yet delivered), which a longer game
// would have counted.
//
// The same game is then played again with the same lengths the way the
// clock used to behave, for reference: each enabling of a tick source
// restarts its schedule (both tick sources forget their phase just before
// every press), so the part of an interval that had run at a press is lost.
//
// Last, the same game with the game's journal on (journal.h), written after
// each press to a folder of the working directory as the program writes it:
// the counted times must be those of the first game.
#include "commands.h"
#include "common.h"

#include "Conf.h"
#include "Index.h"
#include "journal.h"
#include "threadedtimer.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

std::vector<int> moveLengths(int presses, quint32 seed)
{
    QRandomGenerator random(seed);
    std::vector<int> lengths;
    lengths.reserve(std::size_t(presses));
    for (int i = 0; i < presses; ++i)
        lengths.push_back(random.bounded(10) == 0 ? random.bounded(100, 3001) : random.bounded(15, 61));
    return lengths;
}

struct PlayerFigures
{
    int moves = 0;
    qint64 trueNs = 0;
    int counted = 0; // hundredths
    qint64 keptNs = 0; // the tick source's kept phase when the game stopped
    quint64 ticksRun = 0; // ticks the player's tick source ran through the tick handler
};

// Plays one game: the starting press, then one press after each length.
// Player 1's clock runs first (player 2 starts the game).
std::array<PlayerFigures, 2> playGame(TIndex &index, Tconfigurar &conf, const std::vector<int> &lengths,
                                      bool restartAtEachPress)
{
    conf.aplicarClick(); // a new game: 255 minutes each, no increment
    const int startLeft[2] = {hundredthsLeft(index.game()->state(), 1), hundredthsLeft(index.game()->state(), 2)};
    std::array<PlayerFigures, 2> figures;
    const quint64 ticksBefore[2] = {index.timer1->counters().ticks, index.timer2->counters().ticks};

    QElapsedTimer clock;
    qint64 startedAt = 0;
    int running = 1;
    std::size_t next = 0;
    std::function<void()> press;
    press = [&] {
        const qint64 now = clock.nsecsElapsed();
        if (next > 0) {
            figures[std::size_t(running - 1)].trueNs += now - startedAt;
            ++figures[std::size_t(running - 1)].moves;
        }
        startedAt = now;
        if (next == lengths.size()) {
            index.Pausa2Click();
            QCoreApplication::exit(0);
            return;
        }
        if (restartAtEachPress) {
            index.timer1->forgetPhase();
            index.timer2->forgetPhase();
        }
        // The player whose clock runs ends the move; the first press is
        // player 2's, which starts player 1's clock.
        if (next == 0 || running == 2)
            index.start2Click();
        else
            index.Button2Click();
        if (next > 0)
            running = 3 - running;
        QTimer::singleShot(lengths[next++], Qt::PreciseTimer, &index, press);
    };
    QTimer::singleShot(200, &index, [&] {
        clock.start();
        press();
    });
    QApplication::exec();
    for (int n : {1, 2}) {
        figures[std::size_t(n - 1)].counted = startLeft[n - 1] - hundredthsLeft(index.game()->state(), n);
        figures[std::size_t(n - 1)].keptNs = (n == 1 ? index.timer1 : index.timer2)->keptPhase().count();
        figures[std::size_t(n - 1)].ticksRun = (n == 1 ? index.timer1 : index.timer2)->counters().ticks - ticksBefore[n - 1];
    }
    return figures;
}

QJsonObject toJson(const std::array<PlayerFigures, 2> &figures)
{
    QJsonArray players;
    double worst = 0;
    for (const PlayerFigures &f : figures) {
        const double trueMs = f.trueNs / 1e6;
        const double countedMs = f.counted * 10.0;
        const double keptMs = f.keptNs / 1e6;
        players.append(QJsonObject{
            {QStringLiteral("moves"), f.moves},
            {QStringLiteral("true_ms"), round3(trueMs)},
            {QStringLiteral("counted_ms"), countedMs},
            {QStringLiteral("error_ms"), round3(countedMs - trueMs)},
            // What the source still owed the clock when the game stopped:
            // the interval in progress and any tick not yet delivered.
            {QStringLiteral("kept_at_stop_ms"), round3(keptMs)},
            {QStringLiteral("error_with_kept_ms"), round3(countedMs + keptMs - trueMs)},
            // The clock counted every tick its source ran, no more, no less.
            {QStringLiteral("ticks_run"), qint64(f.ticksRun)},
        });
        worst = std::max(worst, std::abs(countedMs - trueMs));
    }
    return {{QStringLiteral("players"), players}, {QStringLiteral("worst_error_ms"), round3(worst)}};
}

void printRows(const char *name, const QJsonObject &game)
{
    const QJsonArray players = game[QStringLiteral("players")].toArray();
    for (int n = 0; n < players.size(); ++n) {
        const QJsonObject p = players[n].toObject();
        std::printf("  %-34s %6d %5lld %12.1f %12.1f %10.1f %10.1f %10.1f\n", name, n + 1,
                    p[QStringLiteral("moves")].toInteger(), p[QStringLiteral("true_ms")].toDouble(),
                    p[QStringLiteral("counted_ms")].toDouble(), p[QStringLiteral("error_ms")].toDouble(),
                    p[QStringLiteral("kept_at_stop_ms")].toDouble(), p[QStringLiteral("error_with_kept_ms")].toDouble());
    }
}

} // namespace

int runGame(int presses, quint32 seed, const QString &out)
{
    Program program;
    program.start();
    TIndex &index = program.index();
    Tconfigurar &conf = *program.forms->configurar;
    conf.ui.minutos1->setText(QStringLiteral("255"));
    conf.ui.minutos2->setText(QStringLiteral("255"));

    const std::vector<int> lengths = moveLengths(presses, seed);
    qint64 total = 0;
    for (int length : lengths)
        total += length;

    const QString loadBefore = loadAverage();
    const QJsonObject kept = toJson(playGame(index, conf, lengths, false));
    const QJsonObject restarted = toJson(playGame(index, conf, lengths, true));
    QJsonObject journalled;
    {
        QTemporaryDir dir(QDir::current().filePath(QStringLiteral("game-bench-XXXXXX")));
        Journal journal(index.game(), dir.filePath(QStringLiteral("partida-en-curso.json")));
        journalled = toJson(playGame(index, conf, lengths, false));
        journal.discard();
    }
    const QString loadAfter = loadAverage();

    std::printf("game: %d presses after the first, seed %u, %.1f s of moves each way "
                "(load average before %s, after %s)\n",
                presses, seed, total / 1000.0, qPrintable(loadBefore), qPrintable(loadAfter));
    std::printf("  %-34s %6s %5s %12s %12s %10s %10s %10s\n", "tick sources", "player", "moves", "true ms",
                "counted ms", "error ms", "kept ms", "with kept");
    printRows("phase kept across presses (ours)", kept);
    printRows("restarted at each press (before)", restarted);
    printRows("phase kept, journal on", journalled);
    std::fflush(stdout);
    writeJson(out, {
        {QStringLiteral("presses"), presses},
        {QStringLiteral("seed"), qint64(seed)},
        {QStringLiteral("moves_total_ms"), total},
        {QStringLiteral("load_average_before"), loadBefore},
        {QStringLiteral("load_average_after"), loadAfter},
        {QStringLiteral("phase_kept"), kept},
        {QStringLiteral("restarted_at_each_press"), restarted},
        {QStringLiteral("phase_kept_journal_on"), journalled},
    });
    return 0;
}
