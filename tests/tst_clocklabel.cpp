// SPDX-License-Identifier: GPL-3.0-or-later
// A clock label shows its whole time, up to 255:59, at every size of the
// window: a text wider than the label is shown in a smaller font, a text
// that fits keeps the label's font.
#include "formscaler.h"
#include "labeltextfit.h"
#include "windowtestfixture.h"

#include <QFontMetrics>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

class TestClockLabel : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    // The label's text is whole within its rectangle, in the label's font.
    static bool fits(const QLabel *label)
    {
        return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width();
    }

    static QString describe(const QLabel *label)
    {
        return u"\"%1\" is %2 px wide in %3 pt, the label %4 px"_s.arg(label->text())
            .arg(QFontMetrics(label->font()).horizontalAdvance(label->text()))
            .arg(label->font().pointSizeF())
            .arg(label->contentsRect().width());
    }

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    void wholeTimeAtEverySize_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("windowSize");
        QTest::addColumn<bool>("smaller"); // shown smaller than the form's font
        const QSize designed = QSize(519, 260); // scale 1: the window's least size
        const QSize twice = QSize(1038, 520);
        QTest::newRow("255:59, scale 1") << u"255"_s << u"59"_s << u"255:59"_s << designed << true;
        QTest::newRow("120:00, scale 1") << u"120"_s << u"00"_s << u"120:00"_s << designed << true;
        QTest::newRow("99:59, scale 1") << u"99"_s << u"59"_s << u"99:59"_s << designed << false;
        QTest::newRow("255:59, scale 2") << u"255"_s << u"59"_s << u"255:59"_s << twice << true;
        QTest::newRow("120:00, scale 2") << u"120"_s << u"00"_s << u"120:00"_s << twice << true;
        QTest::newRow("99:59, scale 2") << u"99"_s << u"59"_s << u"99:59"_s << twice << false;
    }
    void wholeTimeAtEverySize()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(QString, text);
        QFETCH(QSize, windowSize);
        QFETCH(bool, smaller);
        const qreal designPoints = mainUi().tiempo1->font().pointSizeF();
        index()->resize(windowSize.expandedTo(index()->minimumSize()));
        QTRY_COMPARE(index()->size(), windowSize.expandedTo(index()->minimumSize()));
        const qreal scale = index()->scaler()->scale();
        QVERIFY(windowSize.width() < 1000 ? scale == 1.0 : scale >= 2.0);

        QVERIFY(applyTimes(minutes, seconds, minutes, seconds));
        for (const QLabel *label : {mainUi().tiempo1, mainUi().tiempo2}) {
            QCOMPARE(label->text(), text);
            QTRY_VERIFY2(fits(label), qPrintable(describe(label)));
            // smaller only when the text would not fit
            QCOMPARE(label->font().pointSizeF() < designPoints * scale - 0.01, smaller);
        }
        // A running clock crossing down to two-digit minutes gets the
        // form's font back.
        click(mainUi().start2);
        if (minutes == u"120"_s) {
            tickN(1, 1);
            QCOMPARE(mainUi().tiempo1->text(), u"119:59"_s);
            QTRY_VERIFY2(fits(mainUi().tiempo1), qPrintable(describe(mainUi().tiempo1)));
        }
    }

    // The font is worked out once per width class, not per text.
    void workedOutOncePerClass()
    {
        QLabel *clock = mainUi().tiempo1;
        const QFont given = clock->font();
        QVERIFY(applyTimes(u"100"_s, u"02"_s, u"1"_s, u"00"_s));
        LabelTextFit *fit = index()->findChild<LabelTextFit *>();
        QVERIFY(fit);
        QTRY_VERIFY(clock->font().pointSizeF() < given.pointSizeF());
        QVERIFY2(fits(clock), qPrintable(describe(clock)));
        const int before = fit->fitsWorkedOut();
        click(mainUi().start2);
        for (int second = 0; second < 4; ++second) {
            tickN(1, 100); // 100:01, 100:00, 99:59, 99:58
            clock->repaint();
            QTRY_VERIFY2(fits(clock), qPrintable(describe(clock)));
        }
        QCOMPARE(clock->text(), u"99:58"_s);
        QTRY_COMPARE(clock->font(), given);
        // Both classes were worked out before: "60:00" at the start, "100:02"
        // at the apply; new texts of either class need no new font.
        QCOMPARE(fit->fitsWorkedOut(), before);
    }

    // The fitted font, against widths worked out here: the widest digit
    // decides, and a text that fits keeps its font.
    void fittedFont_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::newRow("roomy") << u"12:34"_s << 400;
        QTest::newRow("tight") << u"255:59"_s << 146;
        QTest::newRow("very tight") << u"255:59"_s << 40;
    }
    void fittedFont()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFont font(u"Verdana"_s);
        font.setPointSizeF(36);
        const QFont fitted = LabelTextFit::fitted(font, text, width);
        const QString widest = QString(text).replace(QRegularExpression(u"[0-9]"_s), u"8"_s);
        const QString zeros = QString(text).replace(QRegularExpression(u"[0-9]"_s), u"0"_s);
        const QFontMetrics metrics(fitted);
        QVERIFY(metrics.horizontalAdvance(widest) <= width);
        QVERIFY(metrics.horizontalAdvance(zeros) <= width);
        if (QFontMetrics(font).horizontalAdvance(widest) <= width && QFontMetrics(font).horizontalAdvance(zeros) <= width)
            QCOMPARE(fitted, font);
        else
            QVERIFY(fitted.pointSizeF() < font.pointSizeF() && fitted.pointSizeF() > 0);
    }
};

QTEST_MAIN(TestClockLabel)
#include "tst_clocklabel.moc"
