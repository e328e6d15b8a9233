// SPDX-License-Identifier: GPL-3.0-or-later
#include "facecolours.h"

#include <algorithm>
#include <cmath>

namespace FaceColours {

namespace {

// The clock's look on a light desktop.
const QColor kLightRunningGround(0xff, 0xf3, 0xb0);
const QColor kLightRunningFrame(0x14, 0x14, 0x14);
// On a dark one: a deep amber ground, a light amber frame.
const QColor kDarkRunningGround(0x3d, 0x32, 0x00);
const QColor kDarkRunningFrame(0xff, 0xd5, 0x4f);

// A little over the least ratio, so that rounding to 8 bits never lands under it.
constexpr double kAimedContrast = kLeastContrast + 0.1;

double luminance(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

QColor mixed(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

} // namespace

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(const QPalette &palette)
{
    return luminance(palette.color(QPalette::Window)) < luminance(palette.color(QPalette::WindowText));
}

QColor runningGround(const QPalette &palette)
{
    return isDark(palette) ? kDarkRunningGround : kLightRunningGround;
}

QColor runningFrame(const QPalette &palette)
{
    return isDark(palette) ? kDarkRunningFrame : kLightRunningFrame;
}

QColor readableOn(const QColor &ground, const QColor &wanted)
{
    if (contrast(ground, wanted) >= kLeastContrast)
        return wanted;
    const QColor end = contrast(ground, Qt::black) > contrast(ground, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
    // The ratio grows as the colour goes towards the end: the least share
    // that reaches the aim, found by halving.
    double low = 0, high = 1;
    for (int step = 0; step < 16; ++step) {
        const double share = (low + high) / 2;
        (contrast(ground, mixed(wanted, end, share)) >= kAimedContrast ? high : low) = share;
    }
    return mixed(wanted, end, high);
}

QColor lowOn(const QColor &ground)
{
    return readableOn(ground, QColor(255, 0, 0));
}

} // namespace FaceColours
