// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the clocks show, built afresh from the counters every time.
#pragma once

#include "clockstate.h"

#include <QString>

// Minutes: decimal, "0" in front below 10 (0 -> "00", 7 -> "07", 255 -> "255").
QString minutesText(unsigned minutes);

// Seconds and hundredths: decimal, "0" in front below 10 (5 -> "05").
QString twoDigitText(int value);

// "MM:SS" of a clock or of a starting time.
QString clockText(unsigned minutes, int seconds);
QString clockText(const ClockState &state, int n);
QString clockText(StartingTime time);

// The two-digit hundredths of player n's clock.
QString hundredthsText(const ClockState &state, int n);
