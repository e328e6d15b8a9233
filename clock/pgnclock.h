// SPDX-License-Identifier: GPL-3.0-or-later
// The game's times in PGN: the time control in the standard's form, a time
// as "h:mm:ss", and a PGN text with the clock's times merged into it.
//
// Contract:
// - pgnTimeControl: the set-up in force as PGN's TimeControl: "180" (no
//   increment), "180+2" (the seconds of the increment, and likewise of a
//   Bronstein or simple delay, which the standard has no form of its own
//   for), stages as "40/5400+30:1800+30" (moves/seconds of each stage but
//   the last), "*180" for the hourglass, "-" for count-up and "?" for
//   byo-yomi and Canadian overtime. Player 1's starting time stands for
//   both.
// - pgnClockText: whole seconds, the hundredths cut off as the clock's face
//   does: 17100 -> "0:02:51", 360000 -> "1:00:00".
// - standingMoves: the record's completed moves in order, those taken back
//   by an undo left out; firstMover: the player of the first of them (the
//   side with White), 0 before any.
// - mergeClockTimes: after the n-th move of the PGN's main line the n-th
//   standing move's "{[%clk h:mm:ss] [%emt h:mm:ss]}" (the time left after
//   the move, its increment included, and the time the move took), after
//   the move's NAGs. Everything else is kept character for character:
//   comments, variations (whose moves are not counted), NAGs, move numbers,
//   the result, the lines and blanks. White, Black and TimeControl are added
//   after the last tag where the PGN has none. The text must hold exactly
//   one game with exactly as many moves as the record stands: otherwise
//   nothing is merged and the message names the counts.
#pragma once

#include "gamedata.h"

#include <QString>

#include <vector>

struct Setup;

QString pgnTimeControl(const Setup &setup);
QString pgnClockText(int hundredths);
std::vector<RecordRow> standingMoves(const std::vector<RecordRow> &record);
int firstMover(const std::vector<RecordRow> &record);

// The tags a merge adds where the PGN lacks them.
struct PgnTags
{
    QString white, black, timeControl;
};

struct PgnMerge
{
    bool merged = false;
    QString text;    // the merged PGN, when merged
    QString message; // why nothing was merged
    int pgnMoves = 0;
    int recordMoves = 0;
};

PgnMerge mergeClockTimes(const QString &pgn, const std::vector<RecordRow> &record, const PgnTags &tags);
