// SPDX-License-Identifier: GPL-3.0-or-later
// "Registro de la partida": the texts of the game's record
// (ClockState::record, one row per completed move, kept by the move
// completion, cut back by undo, emptied by a set-up).
//
// Contract:
// - Columns, in this order, with these Spanish headers: "Jugada" (the
//   player's own move number), "Jugador" (1 or 2), "Tiempo de la jugada (s)"
//   (ticks the player's clock counted in the move, a simple delay's wait
//   included), "Tiempo restante (s)" (after the move, its credit and any
//   stage minutes included), "Incremento o retardo (s)" (Fischer: the
//   seconds added; Bronstein: the time given back; simple delay: the part
//   of the delay the move waited, which was never taken off the clock).
// - Times are seconds with two decimals and a point: 12.34, 0.05, -3.00.
// - recordCsv: UTF-8 text (the caller writes it as it is), comma-separated,
//   a header row, every row ended by CRLF. No cell holds a comma or a quote,
//   so nothing is quoted.
// - recordPlainText: the same table with tabs between cells and "\n" after
//   each row, for the clipboard (it pastes as a table into a spreadsheet).
#pragma once

#include "gamedata.h"

#include <QString>
#include <QStringList>

#include <vector>

// 1234 -> "12.34", 5 -> "0.05", -300 -> "-3.00".
QString secondsText(int hundredths);

QStringList recordHeader();
QStringList recordCells(const MoveRecord &row);

QString recordCsv(const std::vector<MoveRecord> &record);
QString recordPlainText(const std::vector<MoveRecord> &record);
