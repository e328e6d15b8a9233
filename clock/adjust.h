// SPDX-License-Identifier: GPL-3.0-or-later
// "Ajustar tiempos…": an arbiter sets each player's remaining time and
// completed moves.
//
// Contract:
// - checkAdjustment reads the six texts in the order minutes 1, seconds 1,
//   moves 1, minutes 2, seconds 2, moves 2 and refuses the first that is no
//   integer or out of range (minutes 0..255, seconds 0..59, moves 0..999),
//   with a Spanish message naming it, worded like the configuration's
//   ("Los minutos del jugador 1 deben estar entre 0 y 255."). It changes
//   nothing.
// - applyAdjustment sets the times (hundredths 0; a clock given the minutes
//   and seconds it already shows keeps its hundredths) and the move counters.
//   The stage follows the move counter (no stage minutes are added), the
//   low state is worked out afresh without a warning, the delay of a move
//   under way and the record stay, and the presses before are forgotten:
//   undo cannot go back behind a correction. turno and the clocks' running
//   are not touched.
#pragma once

#include "clockstate.h"

#include <QString>

#include <optional>

inline constexpr int kMaxMovesAdjusted = 999;

struct AdjustmentTexts
{
    QString minutos1, segundos1, jugadas1, minutos2, segundos2, jugadas2;
    // With byo-yomi or Canadian: the periods or moves of the period left,
    // and whether each player is in a period (nothing: as they are).
    QString left1{}, left2{};
    std::optional<bool> inPeriod1{}, inPeriod2{};
};

enum class AdjustmentField { None, Minutos1, Segundos1, Jugadas1, Minutos2, Segundos2, Jugadas2, Left1, Left2 };

struct Adjustment
{
    StartingTime time1, time2;
    int moves1 = 0, moves2 = 0;
    // With a byo-yomi or Canadian overtime: periods or moves of the period
    // left (timingmethod.h's checkOvertimeAdjustment); 0 = as they are.
    int overtimeLeft1 = 0, overtimeLeft2 = 0;
    // In a period or in main time; nothing = as they are.
    std::optional<bool> inPeriod1{}, inPeriod2{};
};

struct AdjustmentCheck
{
    bool accepted = false;
    Adjustment value;  // when accepted
    AdjustmentField refused = AdjustmentField::None;
    QString message;   // when refused
};

// The six fields.
AdjustmentCheck checkAdjustment(const AdjustmentTexts &texts);

// The whole check against the game, every refusal in this order: the six
// fields; then, with byo-yomi or Canadian, each player's minutes and
// seconds as a period's time where the player is to be in a period
// (timingmethod.h's checkShownTime: the time the clock shows now is always
// accepted, so OK with the values shown keeps everything as it is); then
// the periods or moves left of player 1 and 2. Changes nothing.
AdjustmentCheck checkAdjustment(const ClockState &state, const AdjustmentTexts &texts);

void applyAdjustment(ClockState &state, const Adjustment &adjustment);
