// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration's fields of the timing method, as typed or chosen, and
// their check (the rules they set up are timingmethod.h's).
//
// Contract: checkTimingMethod reads only the fields the chosen method uses
// (a stage's seconds with its mode, the byo-yomi's periods and seconds, the
// Canadian moves and minutes) and refuses the first that is no integer or
// out of range, or stages or a stage mode with an overtime method, naming
// the field (SetupField) in one Spanish sentence; nothing is changed.
#pragma once

#include "fieldcheck.h"
#include "timingmethod.h"

#include <QString>

#include <array>

struct TimingMethodTexts
{
    TimeControl stages;                     // already checked (checkTimeControl)
    std::array<DelayMode, 3> stageModes{};  // chosen from lists
    std::array<QString, 3> stageSeconds;    // read for a stage with a mode
    QString capMinutes;                     // read when a stage played has Fischer with a cap
    Overtime overtime = Overtime::None;     // chosen from a list
    QString periods, periodSeconds, canadianMoves, canadianMinutes;
};

// The field a refusal names (Overtime: the method chosen with stages or a
// stage mode).

struct TimingMethodCheck
{
    bool accepted = false;
    TimingMethod method; // when accepted
    QString message;     // when refused
    SetupField refused = SetupField::None;
};

// Reads the fields the chosen method uses and refuses the first that is no
// integer or out of range (the cap: 1 to 255 minutes, read when a stage
// played has Fischer with a cap), or stages or stage modes with an
// overtime method.
TimingMethodCheck checkTimingMethod(const TimingMethodTexts &texts);
