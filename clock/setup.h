// SPDX-License-Identifier: GPL-3.0-or-later
// The time control of a game, whole, as one value: what the configuration's
// OK applies, what a ready-made or own control holds, what the game says is
// in force.
//
// Contract:
// - Plain data with ==: two set-ups are equal when every field is.
// - methodOf is the timing method the set-up plays by: its own (a stage
//   mode or an overtime method) or else the classic "Usar incremento" with
//   "Modo", always with the time control's stages (timingmethod.h).
// - Setup::check is the one check of a typed set-up, every refusal in this
//   order: the increment and the four times as the apply has always read
//   them (configured.h: an unreadable text is the conversion error, an
//   increment out of range is replaced by 0 with a message, then the ranges
//   of the times); then the time control and the warning (timecontrol.h);
//   then the timing method (timingmethod.h). The first refusal names its
//   field (SetupField, fieldcheck.h) and ends the check; nothing changes.
// - setupOf reads the set-up a clock state holds: the times last applied,
//   the increment and its switch, the time control, the method and the
//   warning.
#pragma once

#include "clockstate.h"
#include "configured.h"
#include "gamedata.h"
#include "timecontrol.h"
#include "timingmethod.h"
#include "timingmethodcheck.h"

struct SetupTexts;
struct SetupCheck;

struct Setup
{
    StartingTime time1, time2;
    int increment = 0;        // the seconds of "Usar incremento"
    bool incrementOn = false; // "Usar incremento"
    TimeControl control;      // "Modo", the stages, the first press, the flag fall
    TimingMethod method;      // a stage mode or an overtime method; its stages are control's
    LowTimeWarning warning;

    // The one check of the configuration's fields as typed (below).
    static SetupCheck check(const SetupTexts &texts);
};

bool operator==(StartingTime a, StartingTime b);
bool operator==(const TimeControl &a, const TimeControl &b);
bool operator==(const StageTiming &a, const StageTiming &b);
bool operator==(const TimingMethod &a, const TimingMethod &b);
bool operator==(const LowTimeWarning &a, const LowTimeWarning &b);
bool operator==(const Setup &a, const Setup &b);
inline bool operator!=(const Setup &a, const Setup &b) { return !(a == b); }

TimingMethod methodOf(const Setup &setup);

Setup setupOf(const ClockState &state);

// The timing method a game plays by: methodOf the set-up the state holds,
// "Usar incremento" as it stands now. Every tick and press runs by it.
TimingMethod methodInForce(const ClockState &state);

// The configuration's fields as typed or chosen.
struct SetupTexts
{
    QString incremento; // the seconds of "Usar incremento"
    ConfiguredTimes times;
    bool incrementOn = false;
    TimeControlTexts control;
    TimingMethodTexts method; // its stages are the checked time control's
};

struct SetupCheck
{
    // The reading of the increment and the times: the increment's message,
    // the times with their leading zeros, an unreadable text's error.
    ConfigurationCheck reading;
    bool accepted = false;
    Setup setup; // when accepted
    SetupField refused = SetupField::None;
    QString message; // when refused
};
