// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of a time, in one place: the clocks' figures, built afresh from
// the counters every time, the times the texts of a set-up and of an
// overtime name ("5:00", "0:30"), and the record's times ("3:55,00",
// "181,05").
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

// "m:ss" of a number of seconds: "5:00", "0:30", "125:07".
QString minutesSecondsText(int seconds);

// Seconds with two decimals and the decimal mark given, no digit grouping:
// 1234 -> "12.34", 5 -> "0.05", -300 -> "-3.00"; with decimalMark ",": "12,34".
QString secondsText(int hundredths, const QString &decimalMark = QStringLiteral("."));
// A time as the clock shows it: "3:55,00", "0:05,07", "120:00,00".
QString clockTimeText(int hundredths);
