// SPDX-License-Identifier: GPL-3.0-or-later
// What the face of the clock says about each side beside its time, worked
// out from the clock state alone: the side's overtime, the key that ends its
// move, its player's name, and the result of a fallen flag.
//
// Contract:
// - overtimeLine(state, n) is side n's own overtime, for both sides at once
//   and whichever clock runs: with byo-yomi "Tiempo principal · Byo-yomi 5 ×
//   0:30" while main time lasts, "Periodo · Byo-yomi 2 × 0:30" once the
//   periods run (the periods left, the running one included); with Canadian
//   overtime "Tiempo principal · Canadiense 25 en 5:00" (the moves and time
//   of a period), then "Periodo · Canadiense 23 en 4:46" (the moves still to
//   make and the time left of the running period). Empty for every other
//   method and without one.
// - keyCaption(c) names a key as its cap does: a blank is "Espacio", no key
//   (the character 0) is "ninguna", any other character is itself, as typed.
// - playerName(text, n) is a name as shown, without the blanks around it;
//   an empty name is "Jugador n".
// - resultLine(fallen, name1, name2) is "Bandera de <fallen>: gana <other>",
//   with the names as playerName gives them; empty when fallen is 0.
#pragma once

#include "clockstate.h"

#include <QString>

QString overtimeLine(const ClockState &state, int n);

QString keyCaption(char16_t c);
QString playerName(const QString &text, int n);
QString resultLine(int fallen, const QString &name1, const QString &name2);
