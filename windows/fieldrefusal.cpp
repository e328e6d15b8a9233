// SPDX-License-Identifier: GPL-3.0-or-later
#include "fieldrefusal.h"

#include "messagebox.h"

#include <QLineEdit>
#include <QTabWidget>

void refuseField(QLineEdit *field, const QString &message)
{
    ShowErrorMessage(message);
    for (QWidget *page = field; page && page->parentWidget(); page = page->parentWidget()) {
        // A tab's page sits in the tab widget's stack: show that tab.
        if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
    field->setFocus();
    field->selectAll();
}
