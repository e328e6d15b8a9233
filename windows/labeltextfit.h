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
//   A label of words (a name, a result) is fitted for its own text instead
//   (add(label, Fitting::Text)), worked out at each new text; one that wraps
//   its words is fitted so that its lines fit its height.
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

    // What a font is fitted for: every text of the same length with any
    // digits (a clock), or the label's text as it is (words).
    enum class Fitting { DigitClass, Text };
    void add(QLabel *label, Fitting fitting = Fitting::DigitClass);

    // The font in which `text` fits `width` pixels: `font` itself when it
    // fits, else the largest smaller size that does, for any digits in the
    // text's place.
    static QFont fitted(const QFont &font, const QString &text, int width);
    static QFont fittedText(const QFont &font, const QString &text, int width);
    // The same for a label that wraps its words within room.
    static QFont fittedWrapped(const QFont &font, const QString &text, const QSize &room);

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
        Fitting fitting = Fitting::DigitClass;
        QHash<qsizetype, QFont> byLength;
        QString text;           // Fitting::Text: the text last fitted
    };
    void fit(QLabel *label, Fit &fit);
    static QFont fittedFor(const QFont &font, const QString &text, int width, bool digits);

    QHash<const QObject *, Fit> m_labels;
    int m_workedOut = 0;
};
