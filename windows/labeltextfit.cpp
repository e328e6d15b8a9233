// SPDX-License-Identifier: GPL-3.0-or-later
#include "labeltextfit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

namespace {

// The widest of the texts of text's class: each digit replaced by the same
// digit, every digit tried.
qreal widestOfClass(const QFontMetricsF &metrics, const QString &text)
{
    qreal widest = 0;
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

void LabelTextFit::add(QLabel *label)
{
    m_labels.insert(label, {});
    label->installEventFilter(this);
    connect(label, &QObject::destroyed, this, [this](QObject *gone) { m_labels.remove(gone); });
}

QFont LabelTextFit::fitted(const QFont &font, const QString &text, int width)
{
    const qreal wide = widestOfClass(QFontMetricsF(font), text);
    if (wide <= width || wide <= 0)
        return font;
    // Text widths are not quite proportional to the size (hinting): start at
    // the proportional size and step down until the class fits.
    qreal factor = width / wide;
    QFont smaller = sized(font, factor);
    for (int step = 0; step < 50 && widestOfClass(QFontMetricsF(smaller), text) > width; ++step) {
        factor *= 0.98;
        smaller = sized(font, factor);
    }
    return smaller;
}

void LabelTextFit::fit(QLabel *label, Fit &fit)
{
    if (label->font() != fit.shown || label->size() != fit.size) {
        if (label->font() != fit.shown)
            fit.given = label->font();
        fit.size = label->size();
        fit.byLength.clear();
    }
    const QString text = label->text();
    auto found = fit.byLength.find(text.size());
    if (found == fit.byLength.end()) {
        found = fit.byLength.insert(text.size(), fitted(fit.given, text, label->contentsRect().width()));
        ++m_workedOut;
    }
    fit.shown = *found;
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
