// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed number that must lie in a range, for the checks of the
// time control (timecontrol.h) and of the adjusted times (adjust.h), and the
// message that refuses a player's field, for those of the configured times
// (configured.h) and of the adjusted times.
//
// Contract: the text is read with StrToInt; a text that is no integer and an
// integer outside low..high both give nothing, so the caller refuses the
// field with one message that names it and its range.
// playerRangeMessage(u"Los minutos", 1, 255) is
// "Los minutos del jugador 1 deben estar entre 0 y 255.".
#pragma once

#include <QString>

#include <cstdint>

#include <optional>

// Every field of the configuration a check can refuse, in one list. The
// four times come first, in the order their reading checks them
// (configured.h); then the time control's (timecontrol.h) and the timing
// method's (timingmethod.h). Overtime names the method chosen with stages or
// a stage mode; StageCount a number of stages out of 1..3.
enum class SetupField : std::uint8_t {
    Minutos1, Minutos2, Segundos1, Segundos2,
    StageCount, Stage1Moves, Stage2Moves, Stage2Minutes, Stage3Minutes, Warning1, Warning2,
    Overtime, StageSeconds1, StageSeconds2, StageSeconds3, Periods, PeriodSeconds, CanadianMoves, CanadianMinutes,
    None,
};

std::optional<int> integerIn(const QString &text, int low, int high);

QString playerRangeMessage(const QString &what, int player, int high);
