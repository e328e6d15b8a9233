// SPDX-License-Identifier: GPL-3.0-or-later
#include "formscaler.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

#include <algorithm>

FormScaler::FormScaler(QWidget *form, QSize designSize)
    : QObject(form)
    , m_form(form)
    , m_designSize(designSize)
{
    for (QWidget *child : form->findChildren<QWidget *>()) {
        if (isDesigned(child))
            m_designs.append({child, child->geometry(), child->font()});
    }
    form->setMinimumSize(m_designSize);
    form->installEventFilter(this);
}

// A control of the form's design has a name of its own and is placed by the
// form; the parts Qt builds inside a control (named "qt_...") and the pages
// of a tab or stacked widget are placed by their control, which is scaled.
bool FormScaler::isDesigned(const QWidget *widget)
{
    if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
        return false;
    const QWidget *parent = widget->parentWidget();
    return !parent || !parent->layout();
}

bool FormScaler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

void FormScaler::apply()
{
    const QSize size = m_form->size();
    const qreal scale = std::max(1.0, std::min(qreal(size.width()) / m_designSize.width(),
                                               qreal(size.height()) / m_designSize.height()));
    m_scale = scale;

    // The form stays centred in the window; nested controls are placed
    // relative to their (already scaled) parents.
    const QPoint offset((size.width() - qRound(m_designSize.width() * scale)) / 2,
                        (size.height() - qRound(m_designSize.height() * scale)) / 2);
    for (const Design &design : std::as_const(m_designs)) {
        if (!design.widget)
            continue;
        const QRect &g = design.geometry;
        QRect scaled(qRound(g.x() * scale), qRound(g.y() * scale),
                     qRound(g.width() * scale), qRound(g.height() * scale));
        if (design.widget->parentWidget() == m_form)
            scaled.translate(offset);
        // A control of fixed size keeps a fixed size, scaled with the rest.
        if (design.widget->minimumSize() == design.widget->maximumSize())
            design.widget->setFixedSize(scaled.size());
        design.widget->setGeometry(scaled);

        QFont font = design.font;
        if (design.font.pointSizeF() > 0)
            font.setPointSizeF(design.font.pointSizeF() * scale);
        else
            font.setPixelSize(qRound(design.font.pixelSize() * scale));
        design.widget->setFont(font);
    }
}
