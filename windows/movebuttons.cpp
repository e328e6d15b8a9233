// SPDX-License-Identifier: GPL-3.0-or-later
#include "movebuttons.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

// Styles both buttons and filters the events of all four widgets, so that hands and buttons stay
// in step without the window's help. A button's EnabledChange updates the cursor of its hand, and
// a left press on a hand becomes click() on its button, so whoever listens to the button serves
// both. The index i pairs a hand with its button throughout.
MoveButtons::MoveButtons(QLabel *hand1, QAbstractButton *button1, QLabel *hand2, QAbstractButton *button2,
                         QObject *parent)
    : QObject(parent)
    , m_hands{hand1, hand2}
    , m_buttons{button1, button2}
{
    for (int i = 0; i < 2; ++i) {
        m_buttons[i]->setStyleSheet(styleSheet());
        m_buttons[i]->installEventFilter(this);
        m_hands[i]->installEventFilter(this);
        // EnabledChange reports later changes only, so the cursor for the present state has to be
        // set here.
        showCursor(m_hands[i], m_buttons[i]);
    }
}

QString MoveButtons::styleSheet()
{
    return QStringLiteral(
        "QPushButton:enabled { background-color: #1fa34a; border: 2px solid #0b4d1f; border-radius: 4px; }"
        "QPushButton:enabled:hover { background-color: #2bbf5a; }"
        "QPushButton:enabled:pressed { background-color: #0f7a33; }"
        "QPushButton:disabled { background-color: palette(window); border: 1px dashed #8c8c8c; border-radius: 4px; }");
}

void MoveButtons::showCursor(QLabel *hand, const QAbstractButton *button)
{
    if (button->isEnabled())
        hand->setCursor(Qt::PointingHandCursor);
    else
        hand->unsetCursor();
}

bool MoveButtons::eventFilter(QObject *watched, QEvent *event)
{
    for (int i = 0; i < 2; ++i) {
        if (watched == m_buttons[i] && event->type() == QEvent::EnabledChange)
            showCursor(m_hands[i], m_buttons[i]);
        if (watched == m_hands[i] && event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && m_buttons[i]->isEnabled()) {
            m_buttons[i]->click();
            // The press is used up here and does not reach the label.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
