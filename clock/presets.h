// SPDX-License-Identifier: GPL-3.0-or-later
// "Controles habituales": ready-made set-ups that fill the configuration.
//
// Contract: Preset::readyMade() lists them in menu order, the classic games first and
// then those of a timing method (byo-yomi, Canadian, the hourglass,
// count-up). Each is a name and a Setup (setup.h): both players' starting
// times, the increment or delay with its switch, the time control (delay
// mode and stages) and the timing method. Choosing one only fills the
// configuration window; its OK applies it like any typed set-up, so every
// preset passes the configuration's checks. A ready-made control leaves the
// low-time warning and the flag-fall choice as configured; an own control
// (savedpresets.h, whole) brings them too.
#pragma once

#include "setup.h"

#include <QString>

#include <vector>

struct Preset
{
    QString name;
    Setup setup;
    // An own control: its warning and flag-fall choice are part of it.
    bool whole = false;

    // The ready-made controls, in menu order.
    static const std::vector<Preset> &readyMade();
};
