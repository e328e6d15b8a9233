#include "fonts.h"
#include "forms.h"
#include "formscaler.h"
#include "main.h"

#include <QTest>

// The main window's form grows with the window so that the clocks can be
// read from across the room.
class TestScaling : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Forms> forms;
    TIndex *index() const { return forms->Index; }

private Q_SLOTS:
    void initTestCase() { installFontSubstitutes(); }

    void init()
    {
        forms = std::make_unique<Forms>();
        index()->show();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }

    void cleanup() { forms.reset(); }

    void defaultSizeKeepsTheDesign()
    {
        QCOMPARE(index()->scaler()->scale(), 1.0);
        QCOMPARE(index()->ui.tiempo1->geometry(), QRect(13, 14, 146, 59));
        QCOMPARE(index()->ui.start2->geometry(), QRect(40, 8, 41, 33));
    }

    void clocksGrowWithTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("atLeast");
        QTest::newRow("twice as large") << QSize(1038, 520) << 2.0;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 3.0;
        QTest::newRow("wide but low: the height decides") << QSize(1900, 300) << 1.0;
    }
    void clocksGrowWithTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, atLeast);
        const QFont before = index()->ui.tiempo1->font();
        const QRect flagBefore = index()->ui.bandera1->geometry();

        index()->resize(size);
        QTRY_COMPARE(index()->size(), size);

        const qreal scale = index()->scaler()->scale();
        QVERIFY2(scale >= atLeast, qPrintable(QString::number(scale)));
        const QLabel *clock = index()->ui.tiempo1;
        QVERIFY(clock->font().pointSizeF() >= before.pointSizeF() * atLeast);
        QVERIFY(clock->height() >= qFloor(59 * atLeast));
        // the digits still fit in their label at the new size
        QVERIFY(clock->fontMetrics().horizontalAdvance(clock->text()) <= clock->width());
        // proportions are kept: the flag is as much larger as the clock
        QCOMPARE(index()->ui.bandera1->width(), qRound(flagBefore.width() * scale));
        // and the whole form stays inside the window
        const QWidget *form = index()->ui.centralwidget;
        for (const QWidget *control : {static_cast<QWidget *>(index()->ui.nombre2), static_cast<QWidget *>(index()->ui.bandera2),
                                       static_cast<QWidget *>(index()->ui.Panel2)})
            QVERIFY(form->rect().contains(control->geometry()));
    }

    void shrinkingBackRestoresTheDesign()
    {
        index()->resize(1600, 900);
        QTRY_VERIFY(index()->scaler()->scale() > 2);
        index()->resize(index()->minimumSize());
        QTRY_COMPARE(index()->scaler()->scale(), 1.0);
        QCOMPARE(index()->ui.tiempo1->geometry(), QRect(13, 14, 146, 59));
    }

    void f11TogglesFullScreenWithoutTypingAKey()
    {
        index()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(index()));
        QTest::keyClick(index(), Qt::Key_F11);
        QTRY_VERIFY(index()->isFullScreen());
        QCOMPARE(index()->estado.turno, 0); // no player's key was seen
        QTest::keyClick(index(), Qt::Key_F11);
        QTRY_VERIFY(!index()->isFullScreen());
    }
};

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
