// SPDX-License-Identifier: GPL-3.0-or-later
// The application's title, used as the caption of every message box.
#pragma once

#include <QString>

void setApplicationTitle(const QString &title);
QString applicationTitle();
