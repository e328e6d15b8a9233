// SPDX-License-Identifier: GPL-3.0-or-later
#include "labeltextfit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

namespace {

// The widest of the texts of text's class: each digit replaced by the same
// digit, every digit tried; or the text itself.
qreal widestOfClass(const QFontMetricsF &metrics, const QString &text, bool digits = true)
{
    if (!digits)
        return metrics.horizontalAdvance(text);
    qreal widest = 0;
    // Digits may differ in width within a font: "12:34" is measured as "00:00", "11:11" and so on
    // to "99:99", and the widest counts.
    for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
        QString sample = text;
        for (QChar &c : sample) {
            if (c.isDigit())
                c = QChar(digit);
        }
        widest = std::max(widest, metrics.horizontalAdvance(sample));
    }
    return widest;
}

QFont sized(const QFont &font, qreal factor)
{
    // A font sized in pixels reports a point size of -1. Pixel sizes are whole, so 15 at factor
    // 0.9 becomes 13, and 1 is the least that QFont accepts.
    QFont smaller = font;
    if (font.pointSizeF() > 0)
        smaller.setPointSizeF(font.pointSizeF() * factor);
    else
        smaller.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * factor))));
    return smaller;
}

} // namespace

LabelTextFit::LabelTextFit(QObject *parent)
    : QObject(parent)
{
}

void LabelTextFit::add(QLabel *label, Fitting fitting)
{
    Fit fit;
    fit.fitting = fitting;
    m_labels.insert(label, fit);
    label->installEventFilter(this);
    connect(label, &QObject::destroyed, this, [this](QObject *gone) { m_labels.remove(gone); });
}

QFont LabelTextFit::fitted(const QFont &font, const QString &text, int width)
{
    return fittedFor(font, text, width, true);
}

QFont LabelTextFit::fittedText(const QFont &font, const QString &text, int width)
{
    return fittedFor(font, text, width, false);
}

// Wrapped between words: every word within the width, all the lines within
// the height.
QFont LabelTextFit::fittedWrapped(const QFont &font, const QString &text, const QSize &room)
{
    const auto fits = [&](const QFont &candidate) {
        const QFontMetricsF metrics(candidate);
        // The height of 1e6 lets the lines run down freely. A single word wider than the room
        // cannot be wrapped and widens the rectangle, which the width test then catches.
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    };
    QFont smaller = font;
    // factor is the scale of the candidate being tested, and the body makes the next: 1, 0.95,
    // 0.9025 and so on, each from the original font so that rounding does not add up. Below a
    // fifth of the size it gives up and returns the last one, fitting or not.
    for (qreal factor = 1; factor > 0.2 && !fits(smaller); factor *= 0.95)
        smaller = sized(font, factor * 0.95);
    return smaller;
}

QFont LabelTextFit::fittedFor(const QFont &font, const QString &text, int width, bool digits)
{
    const qreal wide = widestOfClass(QFontMetricsF(font), text, digits);
    // The second test covers an empty text, which has no width to divide by.
    if (wide <= width || wide <= 0)
        return font;
    // Text widths are not quite proportional to the size (hinting): start at
    // the proportional size and step down until the class fits.
    qreal factor = width / wide;
    QFont smaller = sized(font, factor);
    // A text 120 wide in 90 pixels starts at 0.75, then tries 0.735. The step limit ends the
    // search when no size fits, since pixel sizes stop at 1; the last size tried is then returned.
    for (int step = 0; step < 50 && widestOfClass(QFontMetricsF(smaller), text, digits) > width; ++step) {
        factor *= 0.98;
        smaller = sized(font, factor);
    }
    return smaller;
}

void LabelTextFit::fit(QLabel *label, Fit &fit)
{
    // A font other than the one set here last came from elsewhere and becomes the new design to
    // fit from. Fits kept by length hold for one design and one label size, so either change drops
    // them.
    if (label->font() != fit.shown || label->size() != fit.size) {
        if (label->font() != fit.shown)
            fit.given = label->font();
        fit.size = label->size();
        fit.byLength.clear();
    }
    const QString text = label->text();
    if (fit.fitting == Fitting::Text) {
        if (text != fit.text || label->font() != fit.shown) {
            fit.text = text;
            fit.shown = label->wordWrap() ? fittedWrapped(fit.given, text, label->contentsRect().size())
                                          : fittedText(fit.given, text, label->contentsRect().width());
            ++m_workedOut;
        }
        if (label->font() != fit.shown)
            label->setFont(fit.shown);
        return;
    }
    // The length stands for the whole class: "59:59" and "10:00" share entry 5, while "100:00"
    // gets entry 6. The first text of a length decides for the later ones, so they must differ in
    // digits only.
    auto found = fit.byLength.find(text.size());
    if (found == fit.byLength.end()) {
        found = fit.byLength.insert(text.size(), fitted(fit.given, text, label->contentsRect().width()));
        ++m_workedOut;
    }
    fit.shown = *found;
    // Set only when different: a font change asks for another paint, which then finds the font in
    // place.
    if (label->font() != fit.shown)
        label->setFont(fit.shown);
}

bool LabelTextFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        const auto found = m_labels.find(watched);
        auto *label = qobject_cast<QLabel *>(watched);
        if (label && found != m_labels.end())
            fit(label, *found);
    }
    return false;
}
