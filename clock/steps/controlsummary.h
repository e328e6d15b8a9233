// SPDX-License-Identifier: GPL-3.0-or-later
// The time control in force, in short, for the line under the clocks and
// the record's header: "5+3, incremento antes de cada jugada", "3+2
// Bronstein", "25 + retardo 5 s", "90/40 + 30, +30 s", "30 min + byo-yomi 5 × 0:30", "20 min + canadiense
// 25 en 5:00", "Reloj de arena 1:00", "Sin límite", "5:00 contra 4:00".
//
// Contract:
// - It names the timing method in force (setup.h's methodInForce):
//   the classic set-up and a method of the game's own read alike.
// - Count-up is "Sin límite"; the hourglass "Reloj de arena <m:ss>";
//   byo-yomi "<main> + byo-yomi <periods> × <m:ss>"; Canadian "<main> +
//   canadiense <moves> en <m:ss>", main time being "30 min" (or "1:30"
//   with seconds). No increment is named with them: they have none.
// - Otherwise a starting time is its minutes, with ":SS" only when its
//   seconds are not 0 ("5", "1:30"). Equal times are named once; unequal
//   ones "<m:ss> contra <m:ss>", unless the whole set-up is a ready-made
//   control's (presets.h), which keeps its name ("Armagedón 5 contra 4").
// - One stage and equal times: Fischer is "<time>+<increment>" (the
//   increment 0 when it gives nothing); Bronstein "<time>+<seconds>
//   Bronstein"; a simple delay "<time> + retardo <seconds> s".
// - With stages: "<time>/<stage 1 moves> + <stage 2 minutes>", with three
//   stages "<time>/<stage 1 moves> + <stage 2 minutes>/<stage 2 moves> +
//   <stage 3 minutes>", then ", +<s> s" (Fischer), ", Bronstein <s> s" or
//   ", retardo <s> s" when every stage gives the same and not 0, else
//   ", etapa <n>: <credit>" for each stage that gives something. Unequal
//   times are followed by the credit likewise.
// - Where stage 1 gives a Fischer increment (capped or not, of other than
//   0 s), the summary ends with when it is first given
//   (TimeControl::incrementStart): ", incremento antes de cada jugada",
//   ", incremento después de cada jugada" or ", incremento también en la
//   pulsación inicial".
// - statusLine puts the summary before the game's progress (progress.h
//   statusText), after "En pausa" while the game is paused.
#pragma once

#include "clockstate.h"
#include "gamedata.h"

#include <QString>

QString controlSummary(StartingTime time1, StartingTime time2, const TimingMethod &method);

// The classic set-up: "Usar incremento" with its seconds, "Modo" and the stages.
QString controlSummary(StartingTime time1, StartingTime time2, int incrementSeconds, bool incrementOn,
                       const TimeControl &control);

// The summary of the set-up the state holds (the times last applied, the
// increment and its switch, the time control).
QString controlSummary(const ClockState &state);

// The whole line under the clocks.
QString statusLine(const QString &summary, const QString &progress, bool paused);
