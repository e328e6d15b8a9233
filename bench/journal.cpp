// SPDX-License-Identifier: GPL-3.0-or-later
// Journal: what writing the game's journal costs each press. A game of the
// clock core (no window) is played for N presses, a few hundred ticks a
// move, each press followed by the journal's write as the program makes it
// (journal.h): the part on the main thread (the game's state copied and
// handed to the writer) and the part on the writer's thread (the JSON made,
// a QSaveFile written, flushed to the disk and renamed). The journal grows with the game
// (its record and the presses kept for undo), so the last presses cost the
// most. The file is written in a folder of the working directory, on the
// disk the bench is run from.
#include "commands.h"
#include "common.h"

#include "game.h"
#include "journal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

int runJournal(int presses, const QString &out)
{
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("journal-bench-XXXXXX")));
    if (!dir.isValid()) {
        std::fprintf(stderr, "journal: cannot make a folder in %s\n", qPrintable(QDir::currentPath()));
        return 1;
    }
    const QString path = dir.filePath(QStringLiteral("partida-en-curso.json"));
    Game game;
    GameSetup setup;
    setup.setup.time1 = {255, 0};
    setup.setup.time2 = {255, 0};
    setup.setup.increment = 5;
    setup.setup.incrementOn = true;
    game.applyConfiguration(setup);
    game.setNames(QStringLiteral("Ana"), QStringLiteral("Luis"));
    Journal journal(&game, path);

    std::vector<double> mainMs, writerMs;
    QElapsedTimer clock;
    int side = 2; // the starting press is player 2's
    for (int i = 0; i <= presses; ++i) {
        game.pressButton(side);
        side = 3 - side;
        clock.start();
        journal.writeNow(); // what the event loop runs after the press
        const qint64 handedOver = clock.nsecsElapsed();
        journal.flush();
        const qint64 written = clock.nsecsElapsed();
        mainMs.push_back(handedOver / 1e6);
        writerMs.push_back((written - handedOver) / 1e6);
        for (int t = 0; t < 150 + 7 * (i % 40); ++t)
            game.tick(side == 1 ? 2 : 1);
    }
    const qint64 size = QFileInfo(path).size();
    const QStorageInfo storage(dir.path());
    const Percentiles onMain = percentiles(mainMs), onWriter = percentiles(writerMs);
    std::printf("journal: %d presses after the first, last file %lld bytes, on %s (%s)\n", presses, size,
                qPrintable(storage.rootPath()), storage.fileSystemType().constData());
    std::printf("  %-44s %9s %9s %9s %9s\n", "ms per press", "p50", "p99", "max", "mean");
    std::printf("  %-44s %9.3f %9.3f %9.3f %9.3f\n", "main thread: the game copied, handed over", onMain.p50, onMain.p99,
                onMain.max, onMain.mean);
    std::printf("  %-44s %9.3f %9.3f %9.3f %9.3f\n", "writer thread: JSON, QSaveFile, fsync, rename", onWriter.p50,
                onWriter.p99, onWriter.max, onWriter.mean);
    std::fflush(stdout);
    writeJson(out, {
        {QStringLiteral("presses"), presses},
        {QStringLiteral("last_file_bytes"), size},
        {QStringLiteral("file_system"), QString::fromLatin1(storage.fileSystemType())},
        {QStringLiteral("main_thread_ms"), toJson(onMain)},
        {QStringLiteral("writer_thread_ms"), toJson(onWriter)},
    });
    return 0;
}
