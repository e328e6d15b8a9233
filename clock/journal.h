// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of the game in progress: one file in the user's data folder
// that lets a game survive a crash, a power cut or a logout. It follows the
// game; its stored form is journalcodec.h, its writer latestfilewriter.h.
//
// Contract:
// - Journal follows a Game: after each event that changes the game (a
//   press, a pause or resume, an undo, an adjustment, a set-up, a flag fall)
//   it writes the game once, when control returns to the event loop; ticks
//   alone write nothing, nor does a flag fall until its winner has been
//   announced and the clocks set back or stopped. While no game is in
//   progress (before the first press, after a flag fall that set the clocks
//   back, after a new set-up) the file is removed instead. discard() removes
//   it and stops following ("Salir"); a journal left behind is what the next
//   start offers.
// - The writing is on the writer's thread, so that a press never waits for
//   the disk nor for the JSON: the entry is copied, and made into JSON there.
//   A file that cannot be written is told once (writeFailed).
// - Journal::defaultFile() is in QStandardPaths::AppDataLocation, so a test in
//   QStandardPaths' test mode never touches a player's file.
#pragma once

#include "journalcodec.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class Game;
class LatestFileWriter;

class Journal : public QObject
{
    Q_OBJECT

public:
    // Follows game, its names included; writes to path.
    explicit Journal(Game *game, const QString &path = defaultFile(), QObject *parent = nullptr);
    ~Journal() override;

    // The file of the game in progress.
    static QString defaultFile();
    // Where a journal that cannot be read is set aside: journal + ".bad".
    static QString setAsidePath(const QString &journal);
    // The set-up of the game, as it was set up (kept in each write).
    void setSetUp(const KeptSetUp &setUp) { m_setUp = setUp; }
    // The side restored from a journal ran since then (kept until it changes).
    void setRunningSince(const QDateTime &since) { m_runningSince = since; }
    // Writes (or removes) now rather than at the next turn of the event loop.
    void writeNow();
    // Removes the file and stops following the game.
    void discard();
    // Waits until the file is as the last event left it.
    void flush();

    // The entry the next write holds.
    JournalEntry entry() const;

Q_SIGNALS:
    // The file could not be written; told once.
    void writeFailed(const QString &path, const QString &error);

private:
    void eventHappened();
    void runningChanged(int side);
    // Queued by the writer's thread, by name: the error itself is read under
    // the writer's lock.
    Q_INVOKABLE void tellWriteFailed();

    QPointer<Game> m_game;
    KeptSetUp m_setUp;
    QDateTime m_runningSince;
    std::unique_ptr<LatestFileWriter> m_writer;
    bool m_pending = false;
    bool m_discarded = false;
};
