// SPDX-License-Identifier: GPL-3.0-or-later
// A game's progress from its set-up to its end: the move counters, the
// Bronstein and simple delays, the stage times and the low-time warning.
// Game (game.h) runs it; the windows read the queries. The tick (tick.h) and
// the press (move.h) run every game by its timing method (timingmethod.h,
// setup.h's methodInForce), the classic set-up included.
//
// Contract:
// - startNewGame is the set-up, run after both clocks are loaded (by the
//   configuration apply, the flag-fall reset and the start-up): no moves,
//   no delay, no presses to undo, the thresholds worked out from the
//   clocks as loaded, not started. turno is left alone. The record is
//   emptied, unless it is that of a game a flag fall ended: that one stays
//   until the first press of the new game.
// - The first press after a set-up starts the game and is no move (with one
//   key for both players its two steps are both part of it). From then on
//   every step of a press completes a move of the player who pressed.
// - The seconds of incremento count only with conIncremento = 1. Fischer
//   adds them on every press that completes a move; at the start, as the
//   time control chooses (TimeControl::incrementStart): both clocks set
//   up with them added, or nothing, or added by the starting press (the
//   clock as it always was). The set-up's low-time thresholds are worked
//   out from the clocks as loaded, before it. Bronstein gives back the ticks the player's clock counted
//   in the move just completed, at most the seconds; the starting press
//   gives nothing. Simple delay: when a player's move begins (the press of
//   the opponent, the starting press included) that player's clock first
//   waits the seconds, counted in ticks, then counts down; what is left of
//   the wait when the move ends is lost, a pause keeps it. A clock at 0:00
//   waits its delay too, and its flag falls on the first tick after it.
// - A press of the player whose opponent's clock already runs (possible
//   after a pause and resume) completes that player's move but does not
//   begin a new move for the opponent.
// - Stage minutes (timecontrol.h) and the Fischer increment stop at 255:59
//   and leave the hundredths alone; a Bronstein credit stops at 255:59.99.
// - Low time: a clock is low while its time is below its threshold (a
//   tenth of the time it was set up with, 10 s to 60 s, or the configured
//   seconds; 0 = never low). The tick that takes a running clock below it
//   is reported once (tickWentLow); a clock set up or adjusted to below it
//   is low without a report (an undo brings back the state before the
//   press, see undo.h). Once time is added up to or above it (a credit, a
//   stage, an adjustment, a set-up, an undo), the next crossing is reported
//   again.
#pragma once

#include "clockstate.h"

#include <QString>

// The set-up: each player's timing started from the clock as loaded
// (startTiming, timingmethod.h), the clocks showing it.
void startNewGame(ClockState &state);

bool gameStarted(const ClockState &state);
int movesDone(const ClockState &state, int n);
int currentStage(const ClockState &state, int n);

// "Jugadas: 12 · 11", with stages "Jugadas: 12 · 11 · Etapa: 1 · 2".
QString movesText(const ClockState &state);

// The status line under the clocks: movesText and, while the simple delay of
// the running clock (turno) is being waited, " · Retardo: 2,4 s" with the
// delay still to wait in tenths of a second, rounded up; with an overtime
// method then " · " and the overtime line of the running player
// (overtimeStatus).
QString statusText(const ClockState &state);

// The overtime line of the player whose clock runs (player 1 before the
// game starts): timingmethod.h's overtimeText, empty without an overtime.
QString overtimeStatus(const ClockState &state);

// The simple delay of player n's current move: whether the clock is still
// waiting, and the hundredths it still waits.
bool delayRunning(const ClockState &state, int n);
int delayLeft(const ClockState &state, int n);

// The threshold of a player set up with `startingHundredths` and configured
// with `seconds` (kAutomaticWarning, 0 = off, or seconds), in hundredths.
int lowTimeThreshold(int seconds, int startingHundredths);

// Side n is in its overtime periods (byo-yomi or Canadian), not main time.
bool inPeriod(const ClockState &state, int n);

// Player n's clock is below its threshold, or in the last ten seconds of a
// byo-yomi or Canadian period (10.00 included): its figures are shown red. A
// player configured without a warning is never low.
bool isLow(const ClockState &state, int n);

// The last ten seconds, counted aloud a tick each second as Go clocks do:
// those of every byo-yomi or Canadian period, and those of main time when
// the warning says so (LowTimeWarning::countMainTime). When player n's last
// tick counted their clock down from `before` to a whole second of them
// (10.00, 9.00 ... 1.00), that second; else 0. A period that starts afresh
// is not counted down to, and count-up never is.
inline constexpr int kCountedSeconds = 10;
int countdownSecond(const ClockState &state, int n, int before);

// --- the game's record (RecordRow, gamedata.h) ---------------------------------
// A row for player n's move `number` (or the flag fall that ended it) with
// its ticks and credit: before is the time the record last left the player
// at, left the time now (or `left`), added the rest that makes the row add
// up. The player's next row starts from here.
void recordMove(ClockState &state, RecordEvent event, int n, int number, int used, int credit);
void recordMove(ClockState &state, RecordEvent event, int n, int number, int used, int credit, int left);
// A row of an event that changed player n's time from `before` to what it
// is now: an adjustment (its correction), a period (what it gave), the end.
// The next move's row starts from the time of the player's last move with
// a period's time given in the meantime, so that it is told once.
void recordEvent(ClockState &state, RecordEvent event, int n, int number, int before);
// Player n's press that ended move `number` (0: the starting press) was
// taken back, their time being `before`: the move's row taken back cell by
// cell, down to the time the move played again counts from (the record's
// time for the player, as the undo left it).
void recordUndo(ClockState &state, int n, int number, int before);
// Player n's flag fell: the unfinished move, then the end (the winner).
void recordFlagFall(ClockState &state, int n);

// The last tick of player n used up a byo-yomi period (the next one began).
bool tickUsedUpPeriod(const ClockState &state, int n);

// The last tick of player n took its clock below its threshold: warn once.
bool tickWentLow(const ClockState &state, int n);
