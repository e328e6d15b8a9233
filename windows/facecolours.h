// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the clocks' faces, in the main window and in full screen,
// chosen as pairs: in every state (stopped, running, low, flag fallen,
// paused) the figures, names and marks stand at least 7:1 against the
// ground they are painted on, on a light desktop and on a dark one.
//
// The scheme is read off the palette: a window darker than its text is a
// dark desktop. On a light one the clock keeps its look (the window's text on
// the window's ground, a pale yellow ground in a thick dark frame for the
// running clock); on a dark one the running clock has a deep amber ground in
// a light amber frame. A low clock's figures are red, darkened on a light
// ground and lightened on a dark one just as far as the ratio asks.
#pragma once

#include <QColor>
#include <QPalette>

namespace FaceColours {

// The least ratio of a text's luminance to its ground's (WCAG's enhanced
// ratio).
inline constexpr double kLeastContrast = 7.0;

// WCAG's ratio between two colours, 1 to 21.
double contrast(const QColor &a, const QColor &b);

// Whether palette is a dark desktop's: its window darker than its text.
bool isDark(const QPalette &palette);

// The running clock's ground and the colour of its thick frame.
QColor runningGround(const QPalette &palette);
QColor runningFrame(const QPalette &palette);

// wanted where it stands kLeastContrast against ground; else wanted taken
// towards black or white, whichever stands out more on ground, just until it
// does.
QColor readableOn(const QColor &ground, const QColor &wanted);

// The red figures of a low clock (and of a fallen one) on ground.
QColor lowOn(const QColor &ground);

} // namespace FaceColours
