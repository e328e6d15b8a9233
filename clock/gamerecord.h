// SPDX-License-Identifier: GPL-3.0-or-later
// "Registro de la partida": the texts of the game's record
// (ClockState::record, one row per completed move, kept by the move
// completion, cut back by undo, emptied by a set-up).
//
// Contract:
// - Columns, in this order, with these Spanish headers: "Jugada" (the
//   player's own move number), "Jugador" (the player's name), "Tiempo de la
//   jugada (s)" (ticks the player's clock counted in the move, a simple
//   delay's wait included), "Tiempo restante (s)" (after the move, its credit
//   and any stage minutes included), "Incremento o retardo (s)" (Fischer: the
//   seconds added; Bronstein: the time given back; simple delay: the part of
//   the delay the move waited, which was never taken off the clock).
// - Times are seconds with two decimals and the locale's decimal mark, no
//   digit grouping: 12.34 or 12,34; 0.05; -3.00.
// - recordCsv: UTF-8 text (the caller writes it as it is), a header row,
//   every row ended by CRLF. The fields are separated by commas, or by
//   semicolons where the locale's decimal mark is a comma. A field that
//   holds a comma, a semicolon, a quote or a line break (a player's name) is
//   quoted as RFC 4180 asks: between quotes, its quotes doubled.
// - recordPlainText: the same table with tabs between cells and "\n" after
//   each row, for the clipboard (it pastes as a table into a spreadsheet);
//   a cell that holds a tab, a quote or a line break is quoted the same way.
// - clockTimeText: a time as the clock shows it, minutes, seconds and
//   hundredths: "3:55,00", "0:05,07", "120:00,00".
#pragma once

#include "gamedata.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The players' names, player 1's first.
using PlayerNames = std::array<QString, 2>;

// 1234 -> "12.34", 5 -> "0.05", -300 -> "-3.00"; with decimalMark ",": "12,34".
QString secondsText(int hundredths, const QString &decimalMark = QStringLiteral("."));

// 23500 -> "3:55,00", 507 -> "0:05,07", 720000 -> "120:00,00", -7 -> "-0:00,07".
QString clockTimeText(int hundredths);

QStringList recordHeader();
QStringList recordCells(const MoveRecord &row, const PlayerNames &names, const QLocale &locale);

QString recordCsv(const std::vector<MoveRecord> &record, const PlayerNames &names, const QLocale &locale);
QString recordPlainText(const std::vector<MoveRecord> &record, const PlayerNames &names, const QLocale &locale);
