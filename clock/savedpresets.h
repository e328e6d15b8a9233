// SPDX-License-Identifier: GPL-3.0-or-later
// The players' own time controls, kept between runs.
//
// Contract:
// - presetToMap and presetFromMap are the one stored form of a Preset: a
//   map of plain values under fixed Spanish keys. A field added to Preset
//   is added to both, and nowhere else.
// - presetFromMap refuses (nullopt) a map whose name is empty or whose
//   values are missing, not whole numbers, or out of the ranges the
//   configuration window accepts (times 0..255:59, increment 0..49, a
//   known mode, 1 to 3 stages with their moves 1..255 and minutes
//   0..255, each stage's mode and seconds, the overtime method with its
//   periods or moves and minutes, an overtime only in one stage without a
//   stage mode). Nothing is guessed: a refused preset is skipped whole. A
//   key of the timing method that an older file lacks reads as "none".
//   One table in savedpresets.cpp holds every key, both ways.
// - SavedPresets::read reads the presets in their saved order, skipping
//   those presetFromMap refuses; only the entries present are read, so a
//   size written beyond them costs nothing; a file that cannot be read at
//   all gives no preset. Either way it says how many it could not read (an unreadable
//   file counts as 1). It never writes.
// - SavedPresets::write replaces what the store holds by the list; it is
//   called only when a player saves or deletes a control. The same file
//   keeps, in a group of its own, the last set-up applied (lastsetup.h).
// - SavedPresets::file() is tavorin.conf in the desktop's configuration
//   folder for this application (QStandardPaths::AppConfigLocation), so a
//   test in QStandardPaths' test mode never touches a player's file.
#pragma once

#include "presets.h"

#include <QString>
#include <QVariantMap>

#include <optional>
#include <vector>

class QSettings;

QVariantMap presetToMap(const Preset &preset);
std::optional<Preset> presetFromMap(const QVariantMap &map);

// The configuration in force, as a preset named name.
Preset presetInForce(const ClockState &state, const QString &name);

struct SavedPresets
{
    std::vector<Preset> presets;
    int unreadable = 0; // presets (or the whole file) that could not be read

    // The file of the own controls (and of the last set-up).
    static QString file();
    static SavedPresets read(QSettings &settings);
    static void write(QSettings &settings, const std::vector<Preset> &presets);
};
