// SPDX-License-Identifier: GPL-3.0-or-later
// Scales a fixed-layout form with its window: every control keeps its place
// and size relative to the form's designed size, fonts included, so that an
// enlarged or full-screen window can be read from across the room.
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

class FormScaler : public QObject
{
    Q_OBJECT

public:
    // Takes the current geometry and font of the form's named descendants as
    // their design, for a form of the given designed size; call it once the
    // form has been set up.
    FormScaler(QWidget *form, QSize designSize);

    // The factor the form is shown at now (1 at its designed size).
    qreal scale() const { return m_scale; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Design
    {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
    };

    void apply();
    static bool isDesigned(const QWidget *widget);

    QWidget *m_form;
    QSize m_designSize;
    QList<Design> m_designs; // parents before their children
    qreal m_scale = 1.0;
};
