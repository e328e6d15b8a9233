// SPDX-License-Identifier: GPL-3.0-or-later
// The players' own time controls, kept between runs.
//
// Contract:
// - presetToMap and presetFromMap are the one stored form of a Preset: its
//   name under "nombre" beside its set-up in the stored form of every set-up
//   (setupcodec.h). presetFromMap refuses (nullopt) a map without a name or
//   whose set-up setupFromMap refuses; a refused preset is skipped whole.
// - SavedPresets::read reads the presets in their saved order, skipping
//   those presetFromMap refuses; only the entries present are read, so a
//   size written beyond them costs nothing; a file that cannot be read at
//   all gives no preset. Either way it says how many it could not read (an unreadable
//   file counts as 1). It never writes.
// - SavedPresets::write replaces what the store holds by the list; it is
//   called only when a player saves or deletes a control.
// - The same file keeps, in a group of its own, the last set-up applied
//   ("Última configuración", lastsetup.h) in the stored form of every
//   set-up (setupcodec.h). readLastSetUp gives nothing when none is kept or
//   it cannot be read whole (the form of earlier releases reads too);
//   writeLastSetUp replaces it.
// - SavedPresets::file() is tavorin.conf in the desktop's configuration
//   folder for this application (QStandardPaths::AppConfigLocation), so a
//   test in QStandardPaths' test mode never touches a player's file.
#pragma once

#include "presets.h"
#include "setupcodec.h"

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

std::optional<KeptSetUp> readLastSetUp(QSettings &settings);
void writeLastSetUp(QSettings &settings, const KeptSetUp &kept);
