// The application's title, used as the caption of every message box.
#pragma once

#include <QString>

void setApplicationTitle(const QString &title);
QString applicationTitle();
