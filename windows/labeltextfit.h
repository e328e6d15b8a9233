// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the text of fixed-size labels whole (a clock's "255:59" in a label
// sized for "60:00"): when a label's text is wider than the label, the label
// gets a smaller size of its own font, just small enough for the text; when
// the text fits, the font the label was given is left as it is.
//
// - The font is fitted for a width class of texts, all texts of the same
//   length with any digits: it is worked out once per class (and again only
//   when the label's size or given font changes), never per new text, so a
//   running clock changes no font between its classes ("99:59" to "100:00").
// - The label's font is set before the label paints: whoever sets the label's
//   font afterwards (the form scaler) gives it a new design, fitted again at
//   its next paint. Painting stays the label's own.
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QSize>

class QLabel;

class LabelTextFit : public QObject
{
    Q_OBJECT

public:
    explicit LabelTextFit(QObject *parent = nullptr);

    void add(QLabel *label);

    // The font in which `text` fits `width` pixels: `font` itself when it
    // fits, else the largest smaller size that does, for any digits in the
    // text's place.
    static QFont fitted(const QFont &font, const QString &text, int width);

    // Fonts worked out so far (for tests).
    int fitsWorkedOut() const { return m_workedOut; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Fit
    {
        QFont given;            // the font the label was given
        QFont shown;            // the font this fit set last
        QSize size;
        QHash<qsizetype, QFont> byLength;
    };
    void fit(QLabel *label, Fit &fit);

    QHash<const QObject *, Fit> m_labels;
    int m_workedOut = 0;
};
