// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's settings as the player chose them, and their one stored form.
//
// Contract:
// - Plain data with ==. The defaults: the voice off (F5, F6, F7 speak all
//   the same), the engine's Spanish voice, normal rate, full volume, every
//   announcement on with its moments by the time control.
// - read() gives back what write() stored, key by key in the group "Voz";
//   a key missing or unreadable keeps its default, the rate and volume are
//   held to their ranges, the count to 1..60 seconds, the moments to
//   1..15359 seconds (the most a clock holds).
#pragma once

#include "announcer.h"

#include <QString>

class QSettings;

struct VoiceSettings
{
    Announcements announcements;
    QString voice;      // a name of the engine's list; empty: its Spanish voice
    double rate = 0;    // -1 .. 1
    double volume = 1;  // 0 .. 1

    bool operator==(const VoiceSettings &other) const;
    bool operator!=(const VoiceSettings &other) const { return !(*this == other); }

    static VoiceSettings read(QSettings &settings);
    void write(QSettings &settings) const;
};

// The rate of the "Rápida" setting: a listener in time trouble.
inline constexpr double kFastRate = 0.6;

// "45 30 15" and back; a text that does not read gives nothing.
QString momentsText(const QList<int> &seconds);
QList<int> momentsFromText(const QString &text, bool *ok = nullptr);
