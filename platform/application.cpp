// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QCoreApplication>

namespace {
// Keeps one title in a function-local static, built at first use; while it is empty,
// applicationTitle() gives the application name.
QString &title()
{
    static QString value;
    return value;
}
} // namespace

void setApplicationTitle(const QString &newTitle)
{
    title() = newTitle;
}

QString applicationTitle()
{
    return title().isEmpty() ? QCoreApplication::applicationName() : title();
}
