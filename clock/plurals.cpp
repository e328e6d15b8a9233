// SPDX-License-Identifier: GPL-3.0-or-later
#include "plurals.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// Loads the built-in catalogue into a static translator, since installTranslator() keeps only a
// pointer to it.
bool ClockPlurals::install()
{
    static QTranslator plurals;
    if (!plurals.load(QStringLiteral(":/translations/tavorin_es.qm")))
        return false;
    return QCoreApplication::installTranslator(&plurals);
}
