// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of a running clock (a hundredth of a second) and the flag fall.
#pragma once

#include "clockstate.h"
#include "configured.h"

#include <QString>

struct TimingMethod;

enum class TickResult {
    Counted,  // one hundredth taken off; the clock goes on
    FlagFell, // the time has run out: stop both clocks, beep, announce, reset
    Delayed,  // the tick went to the simple delay (game.h); the time stands
    CountUpStopped, // count-up reached 255:59.99 (timingmethod.h): stop both clocks, say so
};

// Takes one hundredth off player n's clock. The flag falls on the tick that
// brings the clock to 00:00.00, which is also the first tick of a clock set
// to 0:00; the clock then stands at 00:00.00 with caida n = 1. While player
// n's simple delay runs, the tick only counts the delay down. Whether the
// tick took the clock below its low-time threshold: tickWentLow (game.h).
TickResult tick(ClockState &state, int n);
// The same with the timing method in force (setup.h's methodInForce) as
// worked out once for the set-up, as the game keeps it.
TickResult tick(ClockState &state, int n, const TimingMethod &method);

// "El jugador 2 ha vencido" when player 1's flag fell, and the other way round.
QString winnerMessage(int fallenSide);

struct FlagFallReset
{
    QString tiempo1, tiempo2; // what the two clocks show now
    bool fellBack = false;    // the configured texts were unreadable
};

// After player n's flag fell and the winner was announced: loads both clocks
// from the configured texts and clears caida n. When a text is not a valid
// time, both clocks take the times of the last successful configuration
// instead, and fellBack tells the caller to say so (unreadableTimesMessage).
// Then a new game is set up on the loaded clocks (startNewGame, game.h).
FlagFallReset resetAfterFlagFall(ClockState &state, int n, const ConfiguredTimes &texts);

QString unreadableTimesMessage(const ClockState &state);

// After player n's flag fell, with "Detener los relojes" (FlagFallAction::
// StopClocks): both clocks stay as they are, player n stays marked as fallen
// (GameProgress::fallenSide) and nothing can be undone; a new set-up ends it.
void stopAfterFlagFall(ClockState &state, int n);

// Either way the record of the finished game stays until the first press of
// the next game (recordOfFinishedGame).
