// SPDX-License-Identifier: GPL-3.0-or-later
// What a label said each time it was shown: an event filter that notes the
// label's text at each Show event (when an assistive technology is told a
// notification appears, and a screen reader says it).
#pragma once

#include <QEvent>
#include <QLabel>
#include <QStringList>

class LabelShows : public QObject
{
public:
    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            texts << static_cast<QLabel *>(watched)->text();
        return false;
    }
};
