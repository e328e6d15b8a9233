// SPDX-License-Identifier: GPL-3.0-or-later
// The timing methods (timingmethod.h) run in a game: the tick, the move
// completion, the set-up and the adjustment of a game whose configuration
// uses a stage mode or an overtime method. The core's steps (steps.h) hand
// over to these functions; nothing else calls them.
//
// Contract:
// - usesTimingMethod: a stage with a mode other than none, or an overtime
//   method. Otherwise none of this runs and the clock is as it always was
//   (the "Usar incremento" seconds and "Modo"). With a timing method the
//   stage modes replace "Usar incremento" and "Modo" (they do nothing).
// - Each player's PlayerTiming lives in GameProgress::timing, so a press's
//   snapshot (undo) keeps it. After every event the clock's counters show
//   shownHundredths (the period's time in overtime, the counted-up time in
//   count-up), and GameProgress::delayLeft mirrors the simple delay.
// - A tick: the rules' onTick; the move's tick counters as in steps.h. A
//   byo-yomi period used up is noted for tickUsedUpPeriod (progress.h). The
//   low-time crossing counts in main time only (in a period the last ten
//   seconds are counted instead, progress.h), and count-up is never low.
// - A press: the rules' onMoveCompleted for the mover (move 0 = the
//   starting press), the record row with its credit and the time shown
//   after the move, then onMoveStarted for the opponent unless its clock
//   already ran.
// - A set-up (startNewGame): startTiming from the clocks as loaded.
// - An adjustment: the minutes and seconds are what the clock shows
//   (applyShownTime), then the periods or moves left when given.
#pragma once

#include "clockstate.h"

#include <QString>

struct MoveResult;
struct StepStart;
enum class TickResult;

bool usesTimingMethod(const ClockState &state);

// One tick of player n's clock under the timing method.
TickResult methodTick(ClockState &state, int n);

// The step of player n (see finishStep in steps.h) under the timing method.
void finishMethodStep(ClockState &state, const StepStart &step, MoveResult &result);

// The players' timing set up from the clocks as loaded (a set-up).
void setUpTiming(ClockState &state);

// After an adjustment loaded the clocks: the timing follows them; `left`
// are the byo-yomi periods or Canadian moves left of each player, 0 = as
// they are.
void adjustTiming(ClockState &state, int left1, int left2);

// The overtime line of the player whose clock runs (player 1 before the
// game starts); empty without an overtime method.
QString overtimeStatus(const ClockState &state);
