// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's times as a listener hears them: words, never figures.
//
// Contract:
// - numberWords(n) writes 0..999 in Spanish words ("cero", "veintidós",
//   "ciento cinco"); NumberForm says what follows it: nothing ("uno",
//   "veintiuno"), a masculine noun ("un minuto", "veintiún minutos") or a
//   feminine one ("una hora", "doscientas jugadas"). Beyond 999 the
//   figures are given as they are.
// - spokenTime(h) says the time of h hundredths as the clock shows it (the
//   whole seconds, the hundredths dropped): "cinco minutos diez segundos",
//   under a minute "cuarenta y cinco segundos", with hours where there are
//   hours ("una hora cinco minutos"); a part that is zero is left out, and
//   0 is "cero segundos". Short phrasing drops "segundos" after minutes or
//   hours ("cinco minutos diez"). A negative time is 0.
// - Every word goes through the translation system (context "SpokenTime");
//   the singulars ("un minuto") are the plural forms of the clock's
//   catalogue (plurals.h), which must be installed.
#pragma once

#include <QString>

enum class NumberForm { Alone, Masculine, Feminine };
enum class Phrasing { Long, Short };

QString numberWords(int n, NumberForm form = NumberForm::Alone);

QString spokenTime(int hundredths, Phrasing phrasing = Phrasing::Long);

// "%1 minutos" and the like with their count in words: "un minuto",
// "doce jugadas". The noun's gender says the number's form.
QString spokenMinutes(int minutes);
QString spokenSeconds(int seconds);
QString spokenMoves(int moves);
QString spokenPeriods(int periods);
