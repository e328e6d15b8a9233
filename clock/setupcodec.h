// SPDX-License-Identifier: GPL-3.0-or-later
// The one stored form of a set-up, wherever it is kept: the own controls
// (savedpresets.h), "Última configuración" and the game's journal
// (journal.h).
//
// Contract:
// - setupToMap and setupFromMap are the stored form of a Setup: a map of
//   whole numbers under fixed Spanish keys, one table in setupcodec.cpp read
//   both ways. A field added to Setup is added to the table, and nowhere
//   else. Only the keys the set-up uses are written: the stages' moves and
//   minutes with their stages, a stage's seconds with its mode, the
//   overtime's numbers with its method.
// - setupFromMap refuses (nullopt) a map whose values are missing, not
//   whole numbers, or out of the ranges the configuration window accepts
//   (times 0..255:59, increment 0..49, a known mode, 1 to 3 stages with
//   their moves 1..255 and minutes 0..255, each stage's mode and seconds,
//   the overtime method with its periods or moves and minutes, an overtime
//   only in one stage without a stage mode). Nothing is guessed: a refused
//   set-up is refused whole. A key that an older file lacks reads as it
//   did before the key existed ("usarIncremento": whether an increment is
//   kept; the first press's increment on; the rest "none" or automatic).
// - KeptSetUp is a set-up with what is kept beside it: the players' names,
//   the input mode, the players' keys and the external buttons' port, plain
//   values under "nombre1", "nombre2", "entrada", "tecla1", "tecla2" and
//   "puerto". keptSetUpToMap writes them beside setupToMap's keys.
// - keptSetUpFromMap reads what keptSetUpToMap wrote and also the form the
//   earlier releases kept: the configuration window's fields under their
//   names then (texts, flags "true"/"false", a list's index), the keys under
//   "teclas/" and the port under "botonExterno/". That form is read by a
//   fixed table of those names (no window is asked) and its set-up checked
//   as the configuration's OK checks it (Setup::check). A map without the key
//   "etapas" is of that form. Either way a map that cannot be read whole
//   gives nullopt.
#pragma once

#include "gamerecord.h"
#include "inputmode.h"
#include "setup.h"

#include <QString>
#include <QVariantMap>

#include <optional>

QVariantMap setupToMap(const Setup &setup);
std::optional<Setup> setupFromMap(const QVariantMap &map);

struct KeptSetUp
{
    Setup setup;
    PlayerNames names;
    InputMode input = InputMode::Mouse;
    QString key1, key2; // each player's key, one character or none
    QString port;       // the external buttons' serial port, as typed
};

bool operator==(const KeptSetUp &a, const KeptSetUp &b);
inline bool operator!=(const KeptSetUp &a, const KeptSetUp &b) { return !(a == b); }

// The set-up a clock state holds (setupOf) with names, its input mode and
// keys; no port.
KeptSetUp keptSetUpInForce(const ClockState &state, const PlayerNames &names);

QVariantMap keptSetUpToMap(const KeptSetUp &kept);
std::optional<KeptSetUp> keptSetUpFromMap(const QVariantMap &map);
