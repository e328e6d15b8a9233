// SPDX-License-Identifier: GPL-3.0-or-later
// Completing a move: the player's clock stops, the opponent's starts and,
// with increments on, the player who moved gets the increment. With another
// delay mode, stages, move counting and undo, the rules of game.h apply to
// each step; every press is kept so that undo.h can take it back.
#pragma once

#include "clockstate.h"

// What a move completion did: whether a move was made, and which clocks
// were given a new time (an increment, a credit, stage minutes; the key path
// sets player 1's afresh in any case).
struct MoveResult
{
    bool moved = false;
    bool newTime1 = false;
    bool newTime2 = false;
};

// Adds seconds to player n's clock, carrying into the minutes. The clock
// never passes 255:59 nor falls below 0:00; the hundredths stay.
void addSeconds(ClockState &state, int n, int seconds);

// Adds the increment to player n's clock (addSeconds, with suma n holding
// the seconds plus the increment).
void addIncrement(ClockState &state, int n);

// Fischer's increment is added on every press that completes a move; the
// starting press adds it only when the time control says so
// (TimeControl::incrementStart, whose rule is timingmethod.h's).
//
// Player n pressed the move button under their clock. The buttons' enabled
// state alone decides who may press, so turno is not consulted.
MoveResult completeMoveByButton(ClockState &state, int n);

// A character typed on the main window, matched to the players' keys
// regardless of case (playerkeys.h). Player 1's key acts unless player 1's
// clock is not the one running (turno 2); then, in the same press, player 2's
// key acts unless turno is 1. Before a game's first press either key starts
// it, whatever turno the last game left. With the same key for both players
// one press at the start runs both steps.
MoveResult completeMoveByKey(ClockState &state, char16_t c);

// Player n's key alone, whatever the characters assigned (an external
// button, which names its player): the step of player n's key in
// completeMoveByKey, which acts unless the game has started and the
// opponent's clock is not the one running (turno 3 - n).
MoveResult completeMoveByPlayerKey(ClockState &state, int n);

// The side whose clock runs after a move completion (0 = none yet). Its flag
// is red, the other lime.
inline int runningSide(const ClockState &state) { return state.turno; }
