// SPDX-License-Identifier: GPL-3.0-or-later
// The stages of a time control and the check of the values the configuration
// window adds for them (delay mode, stages, low-time warning).
//
// Contract:
// - A player who has completed m moves plays in stage 1 while m is below
//   stage 1's moves, then in stage 2 while m is below stage 1's plus stage
//   2's moves (three stages) or for the rest of the game (two stages), then
//   in stage 3. Without stages every move is in stage 1.
// - Completing move number stage1Moves adds stage 2's minutes, completing
//   move number stage1Moves + stage2Moves (three stages) adds stage 3's; the
//   press (steps/move.h) adds them to the player who moved, through the
//   timing method's onStageReached (timingmethod.h).
// - checkTimeControl reads only the fields the chosen number of stages uses
//   and refuses the first one that is no integer or lies outside its range,
//   naming it in its Spanish message; nothing is changed by the check.
#pragma once

#include "fieldcheck.h"
#include "gamedata.h"

#include <QString>

inline constexpr int kMaxStageMoves = 255;
inline constexpr int kMaxStageMinutes = 255;
inline constexpr int kMaxWarningSeconds = 600;

// The stage (1, 2 or 3) of a player who has completed `movesDone` moves.
int stageOf(const TimeControl &control, int movesDone);

// The texts of the configuration's new fields. The delay mode and the number
// of stages are chosen from lists, so they need no reading.
struct TimeControlTexts
{
    DelayMode delayMode = DelayMode::Fischer;
    int stageCount = 1;
    QString stage1Moves, stage2Moves, stage2Minutes, stage3Minutes;
    // Empty (or blanks only) = the automatic threshold; 0 = no warning.
    QString warning1, warning2;
    bool countMainTime = false; // LowTimeWarning::countMainTime
    IncrementStart incrementStart = IncrementStart::AlsoFirstPress; // "Incremento:"
    FlagFallAction flagFall = FlagFallAction::ResetClocks;
};


struct TimeControlCheck
{
    bool accepted = false;
    TimeControl control;    // when accepted
    LowTimeWarning warning; // when accepted
    SetupField refused = SetupField::None;
    QString message;        // when refused, e.g. "Las jugadas de la etapa 1 deben estar entre 1 y 255."
};

TimeControlCheck checkTimeControl(const TimeControlTexts &texts);
