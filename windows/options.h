// SPDX-License-Identifier: GPL-3.0-or-later
// The choices of "Opciones" that are kept between runs, each a flag under a
// key of its own in the group "opciones" of the program's settings file
// (beside the own controls, savedpresets.h). A flag never written, or not
// readable, is its default.
#pragma once

#include <QString>

class QAction;

bool readOption(const QString &key, bool byDefault);
void writeOption(const QString &key, bool on);

// A checkable menu item that shows the stored flag (byDefault when none is
// stored yet) and stores each change the player makes.
void rememberOption(QAction *item, const QString &key, bool byDefault);
