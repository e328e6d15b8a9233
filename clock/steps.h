// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a tick and of a press, inside the clock core only: tick.cpp,
// move.cpp and undo.cpp take them in this order, and nothing outside the
// core includes this header (Game, game.h, is what the windows call).
//
// A press: beginPress, then for each step of it beginStep, the Fischer
// increment, finishStep; then endPress when it moved. A tick:
// tickTakenByDelay, then the count down, then noteCountedTick.
#pragma once

#include "clockstate.h"


// Counts a tick of player n for its move and for undo. True when the tick
// went to the simple delay, so the clock must not count down.
bool tickTakenByDelay(ClockState &state, int n);

// After player n's clock counted a hundredth: the low-time crossing.
void noteCountedTick(ClockState &state, int n);

// Around one press (one or two steps).
struct PressStart
{
    PressSnapshot snapshot;
    bool starting = false; // this press starts the game
};
PressStart beginPress(const ClockState &state);
// After a press that moved: keeps it for undo; the game has started.
void endPress(ClockState &state, const PressStart &press);

// Around one step of player n (the Fischer increment runs between them).
struct StepStart
{
    int n = 0;
    bool starting = false;
    bool opponentRunning = false; // the opponent's clock was already the running one
    int leftBefore = 0;
};
StepStart beginStep(const ClockState &state, int n, bool starting);
struct MoveResult;
void finishStep(ClockState &state, const StepStart &step, MoveResult &result);

// Whether the seconds of incremento are a Fischer increment now.
bool usesFischerIncrement(const ClockState &state);
