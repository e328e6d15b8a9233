// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "application.h"
#include "fonts.h"

#include <QApplication>
#include <QIcon>

// TAVORIN_APP_ID and TAVORIN_VERSION come from CMake (the project's version
// and the id that also names the installed desktop and metainfo files).
void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("tavorin"));
    QApplication::setApplicationVersion(QStringLiteral(TAVORIN_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVORIN_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/256/tavorin.png")));
    setApplicationTitle(QStringLiteral("Tavorin"));
    installFontSubstitutes();
}
