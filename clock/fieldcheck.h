// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed number that must lie in a range, for the checks of the
// configuration (configured.h, timecontrol.h, timingmethod.h) and of the
// adjusted times (adjust.h), and the one list of the configuration's fields
// a check can refuse.
//
// Contract: the text is read with StrToInt; a text that is no integer and an
// integer outside low..high both give nothing, so the caller refuses the
// field with one whole sentence that names it and its range.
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
    CapMinutes,
    None,
};

std::optional<int> integerIn(const QString &text, int low, int high);

