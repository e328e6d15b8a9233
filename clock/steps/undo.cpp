// SPDX-License-Identifier: GPL-3.0-or-later
#include "undo.h"

#include "progress.h"
#include "tick.h"

// Takes back the last press by restoring its snapshot, then replays the ticks counted since
// through tick() on the clock that ran before. Undoing needs a kept press and no fallen flag. The
// charge, the presser and their time are read first, because the restore overwrites them.
bool canUndo(const ClockState &state)
{
    return !state.presses.empty() && state.caida1 == 0 && state.caida2 == 0;
}

UndoResult undoLastPress(ClockState &state)
{
    UndoResult result;
    if (!canUndo(state))
        return result;
    const long charge = state.game.ticksSincePress;
    const PressSnapshot s = state.presses.back();
    state.presses.pop_back();
    const int presser = state.turno == 2 ? 1 : 2;
    const int presserBefore = hundredthsLeft(state, presser);

    // Assigns the base part alone, so the record and the remaining presses survive.
    static_cast<ClockCounters &>(state) = s.clocks;
    state.game = s.game;

    result.undone = true;
    // The record keeps the move and takes it back; what the charge below
    // does comes after.
    const int undone = state.game.started ? state.game.moves[std::size_t(presser - 1)] + 1 : 0;
    recordUndo(state, presser, undone, presserBefore);
    result.running = state.game.started ? state.turno : 0;
    if (result.running == 1 || result.running == 2) {
        for (long t = 0; t < charge; ++t) {
            if (tick(state, result.running) == TickResult::FlagFell) {
                result.flagFell = true;
                break;
            }
            // Each tick clears wentLowSide, so a crossing is gathered here and put back after the
            // loop.
            result.wentLow = result.wentLow || tickWentLow(state, result.running);
        }
    } else {
        result.running = 0;
    }
    state.game.wentLowSide = result.wentLow ? result.running : 0;
    return result;
}
