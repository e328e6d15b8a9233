// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the values typed into the configuration window, in one place: the
// apply of the configuration window and the flag-fall reset both read them
// here.
//
// The apply reads the increment first, then the four times in the order
// minutes 1, minutes 2, seconds 1, seconds 2. A text that is no integer ends
// the reading with its conversion error; every time field read before it
// gets a leading zero when it holds a single digit below 10. An increment
// outside 0..49 is replaced by 0 with a message and the reading goes on.
// The times are then checked in the same order: minutes 0..255, seconds
// 0..59; the first one outside its range is refused with its message.
#pragma once

#include "clockstate.h"
#include "fieldcheck.h"

#include <QString>

#include <optional>

// The four time fields of the configuration window, as typed.
struct ConfiguredTimes
{
    QString minutos1, segundos1, minutos2, segundos2;
};


struct ConfigurationCheck
{
    enum class Verdict {
        Accepted,   // everything read and in range: apply time1, time2, incremento
        Unreadable, // a text is no integer: message is the conversion error
        OutOfRange, // field is outside its range: message says so
    };
    Verdict verdict = Verdict::Accepted;

    // The increment to apply, and the message shown when the typed one was
    // outside 0..49 (empty when it was in range); the increment field then
    // shows "0". When the increment itself is no integer, verdict is
    // Unreadable and nothing else was read.
    int incremento = 0;
    QString incrementMessage;

    // What the time fields show afterwards: the typed texts with the leading
    // zeros put in.
    ConfiguredTimes texts;

    // The unreadable or refused time field (Unreadable with the increment
    // field: none) and the message for it.
    std::optional<SetupField> field;
    QString message;

    StartingTime time1, time2;
};

ConfigurationCheck checkConfiguration(const QString &incremento, const ConfiguredTimes &typed);

// A starting time from its two texts, or nothing when either text is not an
// integer or lies outside 0..255 minutes and 0..59 seconds.
std::optional<StartingTime> readStartingTime(const QString &minutos, const QString &segundos);
