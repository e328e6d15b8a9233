// SPDX-License-Identifier: GPL-3.0-or-later
// The stored form of the game in progress, as the journal (journal.h) keeps it.
//
// Contract:
// - journalBytes and readJournal are the one stored form of a JournalEntry:
//   JSON with "version" (kJournalVersion), the time it was written, the side
//   whose clock ran and since when, the players' names, the set-up as it was
//   set up with what is kept beside it (names, input mode, keys, port) in
//   the stored form of every set-up (setupcodec.h), and the whole clock
//   state: both clocks to the hundredth, the set-up in force, the moves, the
//   overtime, each press kept for undo and the record.
// - readJournal refuses (an empty optional and a reason) anything it cannot
//   trust whole: no JSON, another version, a value missing, of the wrong
//   kind or outside the range the clock can hold, a record or a press that
//   does not fit the game. Nothing is guessed and nothing is half-restored.
//   A journal of version 1 (the set-up as the configuration window's fields
//   by their names then) still reads; when that form cannot be read, the
//   set-up is the one the state holds.
#pragma once

#include "clockstate.h"
#include "gamerecord.h"
#include "setupcodec.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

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

QByteArray journalBytes(const JournalEntry &entry);
JournalRead readJournal(const QByteArray &bytes);
