// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a window on the screen: a window opens where it was designed to
// open when it fits there; otherwise it is moved, as little as it can be,
// onto the screen's available area (the screen less its panels).
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// Where a window whose frame is frame opens on a screen whose available
// area is available: frame's own top left when the frame lies inside the
// area; else the nearest top left that puts it inside, and the area's top
// left edge where the frame is larger than the area.
QPoint placedOnScreen(const QRect &frame, const QRect &available);

// Moves window onto its screen's available area by placedOnScreen().
void keepOnScreen(QWidget *window);

// Keeps every window of the program on its screen: each one shown is kept
// there (keepOnScreen) at once, and again once the window manager has put
// its frame on it (the title bar included). Installed on the application.
class ScreenKeeper : public QObject
{
    Q_OBJECT

public:
    explicit ScreenKeeper(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
