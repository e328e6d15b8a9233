// SPDX-License-Identifier: GPL-3.0-or-later
#include "labelpictures.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
// More texts than a label shows in turn means its texts do not recur.
constexpr qsizetype kMaxPictures = 128;
} // namespace

LabelPictures::LabelPictures(QObject *parent)
    : QObject(parent)
{
    // The twin is only ever rendered into pixmaps; this keeps it from appearing as a window of its
    // own.
    m_twin.setAttribute(Qt::WA_DontShowOnScreen);
    // A name of its own, so that the texts it draws tell an assistive
    // technology nothing (a label without one announces each new text).
    m_twin.setAccessibleName(tr("Dibujo de las cifras"));
}

void LabelPictures::add(QLabel *label)
{
    m_pictures.insert(label, {});
    label->installEventFilter(this);
    // Removed by address alone, as the label part of the object is already gone; a leftover entry
    // could be taken for a later label at the same address.
    connect(label, &QObject::destroyed, this, [this](QObject *gone) { m_pictures.remove(gone); });
}

LabelPictures::Look LabelPictures::lookOf(const QLabel *label)
{
    // The palette's cache key stands for all its colours: it changes when the palette is modified.
    // Equal palettes with different keys cost only a redraw.
    return {label->font(), label->palette().cacheKey(), label->size(), label->devicePixelRatioF(),
            label->isEnabled(), label->alignment()};
}

// A second label is needed because rendering the watched one would send it a paint event, which
// eventFilter would answer by calling draw again.
QPixmap LabelPictures::draw(const QLabel *label, const QString &text)
{
    m_twin.setText(text);
    m_twin.setFont(label->font());
    m_twin.setPalette(label->palette());
    m_twin.setAlignment(label->alignment());
    m_twin.setIndent(label->indent());
    m_twin.setMargin(label->margin());
    m_twin.setFrameStyle(label->frameStyle());
    m_twin.setTextFormat(label->textFormat());
    m_twin.setAutoFillBackground(label->autoFillBackground());
    m_twin.setEnabled(label->isEnabled());
    m_twin.resize(label->size());
    const qreal ratio = label->devicePixelRatioF();
    // In device pixels: a 40 by 20 label at ratio 1.5 gets a 60 by 30 pixmap, which still paints
    // as 40 by 20 once its ratio is set.
    QPixmap picture(label->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    // A new pixmap holds undefined pixels until it is filled.
    picture.fill(Qt::transparent);
    m_twin.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    ++m_drawn;
    return picture;
}

bool LabelPictures::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto *label = qobject_cast<QLabel *>(watched);
    const auto found = m_pictures.find(watched);
    if (!label || found == m_pictures.end())
        return false;
    Pictures &pictures = *found;
    const Look look = lookOf(label);
    // A new look makes all the label's pictures stale. The limit clears them too, so changing
    // texts cannot pile up pictures without end, while the hundred of a clock's hundredths stay
    // below 128.
    if (!(pictures.look == look) || pictures.byText.size() >= kMaxPictures) {
        pictures.look = look;
        pictures.byText.clear();
    }
    const QString text = label->text();
    auto picture = pictures.byText.find(text);
    if (picture == pictures.byText.end())
        picture = pictures.byText.insert(text, draw(label, text));
    QPainter painter(label);
    painter.drawPixmap(0, 0, *picture);
    // Stops the event here; otherwise the label would paint its text over the picture.
    return true;
}
