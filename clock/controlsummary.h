// SPDX-License-Identifier: GPL-3.0-or-later
// The time control in force, in short, for the line under the clocks:
// "5+3", "3+2 Bronstein", "25 + retardo 5 s", "90/40 + 30, +30 s",
// "Armagedón 5 contra 4".
//
// Contract:
// - A starting time is its minutes, with ":SS" only when its seconds are
//   not 0 ("5", "1:30"). Equal times are named once; different times are
//   "Armagedón <player 1's> contra <player 2's>".
// - Without stages: Fischer is "<time>+<increment>" (the increment 0 when
//   "Usar incremento" is off); Bronstein is "<time>+<seconds> Bronstein";
//   a simple delay is "<time> + retardo <seconds> s". With the increment
//   off, or at 0 seconds, every mode is "<time>+0".
// - With stages: "<time>/<stage 1 moves> + <stage 2 minutes>", with three
//   stages "<time>/<stage 1 moves> + <stage 2 minutes>/<stage 2 moves> +
//   <stage 3 minutes>", then ", +<s> s" (Fischer), ", Bronstein <s> s" or
//   ", retardo <s> s" when the increment is on and not 0.
// - With unequal times and no stages the increment follows as with stages.
// - statusLine puts the summary before the game's progress (game.h
//   statusText), after "En pausa" while the game is paused.
#pragma once

#include "clockstate.h"
#include "gamedata.h"

#include <QString>

QString controlSummary(StartingTime time1, StartingTime time2, int incrementSeconds, bool incrementOn,
                       const TimeControl &control);

// The summary of the set-up the state holds (the times last applied, the
// increment and its switch, the time control).
QString controlSummary(const ClockState &state);

// The whole line under the clocks.
QString statusLine(const QString &summary, const QString &progress, bool paused);
