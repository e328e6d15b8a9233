// SPDX-License-Identifier: GPL-3.0-or-later
// The move buttons show whether they take a press, and the hand beside each
// presses it. A button that takes a press is green with a dark frame; one
// that does not is flat, in the window's colour, with a dashed grey frame,
// so the two can be told apart at a glance on any widget style. A left click
// on a hand picture clicks its button when that button is enabled, and does
// nothing otherwise. Places and sizes are left as designed.
#pragma once

#include <QObject>

class QAbstractButton;
class QLabel;

class MoveButtons : public QObject
{
    Q_OBJECT

public:
    // hand1 presses button1 and hand2 button2; owned by parent.
    MoveButtons(QLabel *hand1, QAbstractButton *button1, QLabel *hand2, QAbstractButton *button2,
                QObject *parent);

    // The style sheet given to both buttons.
    static QString styleSheet();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showCursor(QLabel *hand, const QAbstractButton *button);

    QLabel *m_hands[2];
    QAbstractButton *m_buttons[2];
};
