// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start-up, before its first window: the application's name,
// version, id (the desktop file's name), icon and message-box title, and the
// font substitutes the windows need. The program (tavorin.cpp) and the bench
// start the same way through this one function.
#pragma once

// Needs the QApplication to exist already.
void setUpApplication();

// Qt's own texts in Spanish (part of setUpApplication).
void installQtTranslations();

// The clock's Spanish plural forms are installed too (plurals.h).
#include "plurals.h"
