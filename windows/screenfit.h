// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a window on the screen: a window opens where it was designed to
// open when it fits there; otherwise it is moved, as little as it can be,
// onto the screen's available area (the screen less its panels).
#pragma once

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
