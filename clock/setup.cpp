// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup.h"

#include "timingmethod.h"

#include <tuple>

// Equality is built from the parts up: the one for Setup calls those for the starting times, the
// time control, the method and the warning, and the method's calls those for its stages and each
// stage's timing. The rest of the code turns a clock state or typed texts into a Setup and derives
// from it the method to play by.
bool operator==(StartingTime a, StartingTime b)
{
    return a.minutos == b.minutos && a.segundos == b.segundos;
}

bool operator==(const TimeControl &a, const TimeControl &b)
{
    // Every field counts, even one the stage count leaves unused: two one-stage controls that
    // differ only in stage2Moves are unequal.
    return std::tie(a.delayMode, a.stageCount, a.stage1Moves, a.stage2Moves, a.stage2Minutes, a.stage3Minutes,
                    a.incrementStart, a.flagFall)
        == std::tie(b.delayMode, b.stageCount, b.stage1Moves, b.stage2Moves, b.stage2Minutes, b.stage3Minutes,
                    b.incrementStart, b.flagFall);
}

bool operator==(const StageTiming &a, const StageTiming &b)
{
    return a.mode == b.mode && a.seconds == b.seconds;
}

bool operator==(const TimingMethod &a, const TimingMethod &b)
{
    return a.stages == b.stages && a.stageTiming == b.stageTiming
        && std::tie(a.overtime, a.periods, a.periodSeconds, a.canadianMoves, a.canadianMinutes, a.capMinutes)
        == std::tie(b.overtime, b.periods, b.periodSeconds, b.canadianMoves, b.canadianMinutes, b.capMinutes);
}

bool operator==(const LowTimeWarning &a, const LowTimeWarning &b)
{
    return a.seconds1 == b.seconds1 && a.seconds2 == b.seconds2 && a.countMainTime == b.countMainTime;
}

bool operator==(const Setup &a, const Setup &b)
{
    return a.time1 == b.time1 && a.time2 == b.time2 && a.increment == b.increment && a.incrementOn == b.incrementOn
        && a.control == b.control && a.method == b.method && a.warning == b.warning;
}

TimingMethod methodOf(const Setup &setup)
{
    // A method without timing of its own is rebuilt from "Modo" and the increment with its switch,
    // so a change of either shows at the next call.
    TimingMethod method = setsItsOwnTiming(setup.method)
        ? setup.method
        : timingFromControl(setup.control, setup.incrementOn, setup.increment);
    // Set after both branches, because a Setup's own method carries empty stages.
    method.stages = setup.control;
    return method;
}

Setup setupOf(const ClockState &state)
{
    Setup setup;
    setup.time1 = state.aplicado1;
    setup.time2 = state.aplicado2;
    setup.increment = int{state.incremento};
    // Any value other than 1 reads as switched off.
    setup.incrementOn = state.conIncremento == 1;
    setup.control = state.control;
    setup.method = state.method;
    // The stages live in setup.control alone. Clearing this copy, as check does too, keeps == from
    // seeing a difference between a set-up read from the state and the same one typed.
    setup.method.stages = {};
    setup.warning = state.warning;
    return setup;
}

TimingMethod methodInForce(const ClockState &state)
{
    return methodOf(setupOf(state));
}

SetupCheck Setup::check(const SetupTexts &texts)
{
    SetupCheck check;
    // Kept in the result even when a later check refuses, so the caller still gets the increment's
    // message and the times as read.
    check.reading = checkConfiguration(texts.incremento, texts.times);
    const ConfigurationCheck &reading = check.reading;
    // Returns a copy of check as it stands, with accepted still false and setup still at its
    // defaults.
    const auto refuse = [&check](SetupField field, const QString &message) {
        check.refused = field;
        check.message = message;
        return check;
    };
    if (reading.verdict != ConfigurationCheck::Verdict::Accepted)
        return refuse(reading.field.value_or(SetupField::None), reading.message);
    const TimeControlCheck control = checkTimeControl(texts.control);
    if (!control.accepted)
        return refuse(control.refused, control.message);
    TimingMethodTexts methodTexts = texts.method;
    // The method is checked against the stages just accepted, not against whatever the caller left
    // in texts.method.
    methodTexts.stages = control.control;
    const TimingMethodCheck method = checkTimingMethod(methodTexts);
    if (!method.accepted)
        return refuse(method.refused, method.message);

    // Reached only when all three checks have accepted; no earlier step writes to setup.
    Setup &setup = check.setup;
    setup.time1 = reading.time1;
    setup.time2 = reading.time2;
    setup.increment = reading.incremento;
    setup.incrementOn = texts.incrementOn;
    setup.control = control.control;
    setup.warning = control.warning;
    setup.method = method.method;
    setup.method.stages = {};
    check.accepted = true;
    return check;
}
