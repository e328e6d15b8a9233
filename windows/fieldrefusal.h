// SPDX-License-Identifier: GPL-3.0-or-later
// Refusing a typed value, the same way in every window: the message as an
// error, then the field brought into view (the tab that holds it shown),
// focused and its text selected, so that the user can type it again.
#pragma once

class QLineEdit;
class QString;

void refuseField(QLineEdit *field, const QString &message);
