// SPDX-License-Identifier: GPL-3.0-or-later
#include "screenfit.h"

#include <QApplication>
#include <QEvent>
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

ScreenKeeper::ScreenKeeper(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool ScreenKeeper::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Move && type != QEvent::WindowActivate) || !watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip
        || window->isFullScreen() || window->isMaximized())
        return false;
    // A window shown whose frame has not been seen yet says so.
    static const char *const unframed = "screenKeeperUnframed";
    const bool framed = window->frameGeometry() != window->geometry();
    if (type == QEvent::Show && !framed) {
        // Placed with the frame it will have: the frame of a window already
        // framed, or a usual title bar and border.
        QMargins margins(4, 30, 4, 4);
        for (const QWidget *other : QApplication::topLevelWidgets()) {
            if (other != window && other->isVisible() && other->frameGeometry() != other->geometry()) {
                const QRect f = other->frameGeometry(), g = other->geometry();
                margins = {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
                break;
            }
        }
        const QScreen *screen = window->screen();
        if (screen) {
            const QRect frame = window->geometry().marginsAdded(margins);
            const QPoint at = placedOnScreen(frame, screen->availableGeometry());
            if (at != frame.topLeft())
                window->move(at + QPoint(margins.left(), margins.top()));
        }
        window->setProperty(unframed, true);
    } else if (framed && window->property(unframed).toBool()) {
        window->setProperty(unframed, false);
        keepOnScreen(window);
    }
    return false;
}
