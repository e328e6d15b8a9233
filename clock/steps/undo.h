// SPDX-License-Identifier: GPL-3.0-or-later
// "Deshacer jugada": taking back the last press as if it had not been made.
//
// Contract:
// - Every press (a button, or a key press with one or two steps) is kept
//   from the set-up on; undo takes back the last one whole. There is
//   nothing to undo before the first press of a game, and a flag fall or a
//   set-up (startNewGame) or an adjustment forgets every press.
// - After the undo, the counters, turno, the move counters, the delay and
//   the warning state are as they were just before the press; so the
//   increment, Bronstein credit and stage minutes of that press are gone
//   with it. The record keeps the press's row and adds an Undo row (the
//   move taken back, the presser's time before and after the undo).
// - The clock that ran before the press (the side of turno then, none when
//   the press started the game) runs again, and every tick counted since
//   the press, by whichever clock, is charged to it through tick(): a
//   simple delay that was still waiting waits first, and the charge may
//   take the clock below its threshold (reported as by a tick) or to its
//   flag fall. Then the charge stops with caida set, and the caller handles
//   the flag fall as after a tick (stop both clocks, beep, announce,
//   resetAfterFlagFall). When no clock ran before the press the time since
//   it is simply given back.
#pragma once

#include "clockstate.h"

bool canUndo(const ClockState &state);

// What the main window must do after an undo.
struct UndoResult
{
    bool undone = false;  // false: nothing changed, nothing to do
    int running = 0;      // the side whose clock runs now (0 = none): enable its tick
                          // source unless the game is paused, its start button only
                          // (both when 0, as after a set-up); flags follow turno.
                          // Both clock texts, hundredths, colours and the move
                          // counters are to be shown again.
    bool wentLow = false; // the charge took the running clock below its threshold: warn
    bool flagFell = false; // the charge ran the running clock out: a flag fall of `running`
};

UndoResult undoLastPress(ClockState &state);
