// SPDX-License-Identifier: GPL-3.0-or-later
#include "shape.h"

#include <QPainter>

TShape::TShape(QWidget *parent)
    : QWidget(parent)
{
}

void TShape::setBrushColor(const QColor &color)
{
    if (color == m_brush)
        return;
    m_brush = color;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_brush);
    // The one-pixel outline reaches one pixel beyond the rectangle's width and height, so a 20 by
    // 10 widget draws 19 by 9.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
