// SPDX-License-Identifier: GPL-3.0-or-later
// The choices of "Opciones" that are kept between runs, each a flag (or, for
// a choice among several, the name of the one chosen) under a key of its own
// in the group "opciones" of the program's settings file (beside the own
// controls, savedpresets.h). A value never written, or not readable, is its
// default.
#pragma once

#include <QString>
#include <QStringList>

class QAction;

bool readOption(const QString &key, bool byDefault);
void writeOption(const QString &key, bool on);

// A choice among `names`: the one stored, or byDefault.
QString readChoice(const QString &key, const QStringList &names, const QString &byDefault);
void writeChoice(const QString &key, const QString &name);

// A checkable menu item that shows the stored flag (byDefault when none is
// stored yet) and stores each change the player makes.
void rememberOption(QAction *item, const QString &key, bool byDefault);
