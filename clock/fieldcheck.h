// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed number that must lie in a range, for the checks of the
// configuration (configured.h, timecontrol.h, timingmethod.h) and of the
// adjusted times (adjust.h), and the one list of the configuration's fields
// a check can refuse.
//
// Contract: the text is read with StrToInt; a text that is no integer and an
// integer outside low..high both give nothing, so the caller refuses the
// field with one whole sentence that names it and its range. FieldRule and
// readField are that one mechanism for every check: a field of a struct of
// texts, its range and its sentence (in the "Refusals" context, %1 the
// highest value); a refused field is named and its sentence translated.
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

// A rule's sentence, translated, with its highest value.
QString refusalText(const char *message, int high);

template<typename Texts, typename Field>
struct FieldRule
{
    Field field;
    const QString Texts::*text;
    int low, high;
    const char *message; // QT_TRANSLATE_NOOP("Refusals", …) with %1 the highest value
};

// The value of rule's field in texts; nothing when it is refused, with
// refused and message saying so.
template<typename Texts, typename Field>
std::optional<int> readField(const Texts &texts, const FieldRule<Texts, Field> &rule, Field &refused,
                             QString &message)
{
    if (std::optional<int> value = integerIn(texts.*rule.text, rule.low, rule.high))
        return value;
    refused = rule.field;
    message = refusalText(rule.message, rule.high);
    return std::nullopt;
}

