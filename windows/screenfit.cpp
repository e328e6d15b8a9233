// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenfit.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint placedOnScreen(const QRect &frame, const QRect &available)
{
    if (available.contains(frame))
        return frame.topLeft();
    const auto place = [](int at, int size, int first, int room) {
        // The far edge first, so that a frame too large for the area keeps
        // its near edge (the title bar, the top left) on the screen.
        return std::max(first, std::min(at, first + room - size));
    };
    return {place(frame.x(), frame.width(), available.x(), available.width()),
            place(frame.y(), frame.height(), available.y(), available.height())};
}

void keepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QPoint at = placedOnScreen(frame, screen->availableGeometry());
    if (at != frame.topLeft())
        window->move(at);
}
