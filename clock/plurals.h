// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's Spanish plural forms ("1 jugada", "2 jugadas"). Its texts are
// written in Spanish, and only the texts with a count need a catalogue: the
// core carries it (resources/translations/tavorin_es.ts, built in), and the
// start-up installs it. False when it cannot be loaded.
#pragma once

class ClockPlurals
{
public:
    static bool install();
};
