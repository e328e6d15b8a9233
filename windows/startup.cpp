// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "application.h"
#include "fonts.h"
#include "plurals.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    installQtTranslations();
    ClockPlurals::install();
}

// The clock speaks Spanish: Qt's own texts (the file dialog, the context
// menu of every text field, the buttons of standard boxes) come from Qt's
// Spanish translations, whatever the desktop's language.
void installQtTranslations()
{
    static QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}
