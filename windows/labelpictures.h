// SPDX-License-Identifier: GPL-3.0-or-later
// Paints labels whose few texts recur (a clock's hundredths, "00" to "99")
// from pictures of those texts, each drawn once the way the label draws
// itself. The label stays an ordinary QLabel: its text, font, palette, size,
// alignment and enabled state are its own and may change at any time; a
// picture is used only while all of them are as they were when it was drawn,
// so what is painted is always what the label would paint.
#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QObject>
#include <QPixmap>

class LabelPictures : public QObject
{
    Q_OBJECT

public:
    explicit LabelPictures(QObject *parent = nullptr);

    void add(QLabel *label);

    // Pictures drawn so far (for tests).
    int drawn() const { return m_drawn; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a label's pictures depend on besides its text.
    struct Look
    {
        QFont font;
        qint64 palette = 0;
        QSize size;
        qreal ratio = 0;
        bool enabled = true;
        Qt::Alignment alignment;
        bool operator==(const Look &other) const
        {
            return font == other.font && palette == other.palette && size == other.size && ratio == other.ratio
                && enabled == other.enabled && alignment == other.alignment;
        }
    };
    struct Pictures
    {
        Look look;
        QHash<QString, QPixmap> byText;
    };
    static Look lookOf(const QLabel *label);
    QPixmap draw(const QLabel *label, const QString &text);

    QHash<const QObject *, Pictures> m_pictures;
    QLabel m_twin; // never shown: draws the pictures
    int m_drawn = 0;
};
