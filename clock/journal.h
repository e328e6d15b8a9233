// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of the game in progress: one file in the user's data folder
// that lets a game survive a crash, a power cut or a logout.
//
// Contract:
// - Journal::bytes and Journal::read are the one stored form of a JournalEntry:
//   JSON with "version" (kJournalVersion), the time it was written, the side
//   whose clock ran and since when, the players' names, the set-up as it was
//   set up with what is kept beside it (names, input mode, keys, port) in
//   the stored form of every set-up (setupcodec.h), and the whole clock state: both
//   clocks to the hundredth, the set-up in force, the moves, the overtime,
//   each press kept for undo and the record.
// - Journal::read refuses (an empty optional and a reason) anything it cannot
//   trust whole: no JSON, another version, a value missing, of the wrong
//   kind or outside the range the clock can hold, a record or a press that
//   does not fit the game. Nothing is guessed and nothing is half-restored.
//   A journal of version 1 (the set-up as the configuration window's fields
//   by their names then) still reads; when that form cannot be read, the
//   set-up is the one the state holds.
// - JournalWriter writes the file on its own thread, so that a press never
//   waits for the disk nor for the JSON: write() and remove() hand over the
//   latest wish (an entry is copied, and made into JSON on the thread) and
//   return at once; only the latest one is carried out. A write is a
//   QSaveFile committed (flushed to the disk and renamed over the old file),
//   so the file is always a whole journal, the old one or the new one. A
//   failure is told once per JournalWriter, from its thread (failed()).
// - Journal follows a Game: after each event that changes the game (a
//   press, a pause or resume, an undo, an adjustment, a set-up, a flag fall)
//   it writes the game once, when control returns to the event loop; ticks
//   alone write nothing, nor does a flag fall until its winner has been
//   announced and the clocks set back or stopped. While no game is in progress (before the first
//   press, after a flag fall that set the clocks back, after a new set-up)
//   the file is removed instead. discard() removes it and stops following
//   ("Salir"); a journal left behind is what the next start offers.
// - Journal::defaultFile() is in QStandardPaths::AppDataLocation, so a test in
//   QStandardPaths' test mode never touches a player's file.
#pragma once

#include "clockstate.h"
#include "gamerecord.h"
#include "setupcodec.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class Game;

inline constexpr int kJournalVersion = 2;

struct JournalEntry
{
    ClockState state;
    PlayerNames names;
    int running = 0;          // the side whose clock ran when it was written, 0 = none
    QDateTime writtenAt;      // UTC
    QDateTime runningSince;   // UTC, when the running clock was started (invalid: none ran)
    KeptSetUp setUp;          // as the game was set up
};

struct JournalRead
{
    std::optional<JournalEntry> entry;
    QString reason; // why it was refused (for the log and the tests)
};

class JournalWriter
{
public:
    // failed(text) is called once, from the writer's thread, with the file's
    // error; a later success does not reset it.
    explicit JournalWriter(QString path, std::function<void(const QString &)> failed = {});
    ~JournalWriter(); // carries out the wish pending, then stops
    JournalWriter(const JournalWriter &) = delete;
    JournalWriter &operator=(const JournalWriter &) = delete;

    void write(QByteArray bytes);
    // The entry is made into JSON on the writer's thread.
    void write(JournalEntry entry);
    void remove();
    // Waits until the latest wish has been carried out.
    void flush();
    // The error failed() told, empty until then.
    QString failure();

    const QString &path() const { return m_path; }

    // One write as the thread does it, synchronously (the bench measures it).
    static bool writeFile(const QString &path, const QByteArray &bytes, QString *error);

private:
    void run();

    enum class Wish { None, Write, Remove };
    QString m_path;
    std::function<void(const QString &)> m_failed;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Wish m_wish = Wish::None;
    QByteArray m_bytes;
    std::optional<JournalEntry> m_entry;
    bool m_busy = false;
    bool m_stop = false;
    bool m_told = false;
    QString m_failure;
    std::thread m_thread;
};

class Journal : public QObject
{
    Q_OBJECT

public:
    // Follows game, its names included; writes to path.
    explicit Journal(Game *game, const QString &path = defaultFile(), QObject *parent = nullptr);
    ~Journal() override;

    // The file of the game in progress.
    static QString defaultFile();
    // The one stored form of an entry, both ways.
    static QByteArray bytes(const JournalEntry &entry);
    static JournalRead read(const QByteArray &bytes);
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
    std::unique_ptr<JournalWriter> m_writer;
    bool m_pending = false;
    bool m_discarded = false;
};
