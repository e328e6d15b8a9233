// SPDX-License-Identifier: GPL-3.0-or-later
// "Registro de la partida": the texts of the game's record
// (ClockState::record: a row for every move and every event that changed a
// clock, kept by the game's rules, emptied by a set-up).
//
// Contract:
// - Columns, in this order: "Jugada" (the player's own move number; for an
//   undo the move taken back; empty for the end), "Jugador" (the player's
//   name; for the end the winner), "Suceso" (what the row tells), "Tiempo
//   anterior", "Tiempo de la jugada", "Incremento o retardo" (Fischer: the
//   seconds added; Bronstein: the time given back; simple delay: the part
//   of the delay the move waited, never taken off the clock), the added
//   column (what else changed the time: its header says what under the
//   method in force, RecordLayout) and "Tiempo restante", then "Corrección"
//   (what "Ajustar tiempos…" changed). Under count-up the times are times
//   used: "Tiempo usado antes" and "Tiempo usado". Every row adds up and
//   each amount is told once (gamedata.h): a column summed over a player's
//   rows gives their time used, their credits, what the method gave them
//   and the corrections. An undo's row shows its move's time and credit
//   taken back, with a minus sign.
// - recordCsv: UTF-8 text that starts with a byte-order mark, so that every
//   spreadsheet reads the accents; first the sheet's header (start, control,
//   players, result: two fields a line), an empty line, then the table: the
//   columns above up to "Tiempo restante" with times as the clock shows
//   them ("3:01,05"), then the move's time and the time left again in
//   seconds ("181,05"), then "Corrección". Every line
//   ends in CRLF. The fields are separated by commas, or by semicolons where
//   the locale's decimal mark is a comma; a field that holds the separator,
//   a quote or a line break (a player's name) is quoted as RFC 4180 asks.
// - recordPlainText: the same with tabs between cells and "\n" after each
//   line, for the clipboard (it pastes as a table into a spreadsheet), no
//   byte-order mark; a cell that holds a tab, a quote or a line break is
//   quoted the same way.
// - The times in the cells are secondsText and clockTimeText (timetext.h).
#pragma once

#include "clockstate.h"
#include "gamedata.h"
#include "timetext.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The players' names, player 1's first.
using PlayerNames = std::array<QString, 2>;

// What the record's time columns hold under the method in force.
struct RecordLayout
{
    enum class Added { Other, StageMinutes, Period, Gained };
    bool countsUp = false;
    Added added = Added::Other;
};
RecordLayout recordLayout(const ClockState &state);

// The record's columns.
enum class RecordColumn { Number, Player, Event, Before, Used, Credit, Added, Left, Correction, Count };
QString recordColumnTitle(RecordColumn column, const RecordLayout &layout);
QString recordEventText(RecordEvent event);

// The cells of one row as the window and the export show them.
QStringList recordCells(const RecordRow &row, const PlayerNames &names);

// Everything the record's sheet says besides its rows.
struct RecordSheet
{
    PlayerNames names;
    QDateTime started;   // the game's starting press; invalid before it
    QString control;     // the control in force, as the line under the clocks names it
    RecordLayout layout;
};

// "Gana Ana (bandera de Luis)" once a flag fell, else "En juego".
QString recordResult(const std::vector<RecordRow> &record, const PlayerNames &names);

// The header's lines, each a title and its value; the start as
// "2026-12-17 19:30".
QList<QStringList> recordSheetHeader(const std::vector<RecordRow> &record, const RecordSheet &sheet);

QString recordCsv(const std::vector<RecordRow> &record, const RecordSheet &sheet, const QLocale &locale);
QString recordPlainText(const std::vector<RecordRow> &record, const RecordSheet &sheet, const QLocale &locale);
