// SPDX-License-Identifier: GPL-3.0-or-later
// "Controles habituales": ready-made set-ups that fill the configuration.
//
// Contract: presets() lists them in menu order. Each gives both players'
// starting times, the seconds of the increment or delay (0 = "Usar
// incremento" unchecked) and the time control (delay mode and stages); the
// low-time warning is left as configured. Choosing one only fills the
// configuration window; its OK applies it like any typed set-up, so every
// preset passes the configuration's checks. The timing methods' presets
// (timingmethod.h's methodPresets) follow the others.
#pragma once

#include "gamedata.h"
#include "clockstate.h"

#include <QString>

#include <vector>

struct Preset
{
    QString name;
    StartingTime time1, time2;
    int incrementSeconds = 0;
    TimeControl control;
    // A stage mode or an overtime method (timingmethod.h); none for the
    // presets that use "Usar incremento".
    TimingMethod method;
};

const std::vector<Preset> &presets();
