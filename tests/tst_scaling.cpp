// SPDX-License-Identifier: GPL-3.0-or-later
#include "formscaler.h"
#include "windowtestfixture.h"

using namespace Qt::StringLiterals;

// The main window's form grows with the window so that the clocks can be
// read from across the room.
class TestScaling : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }

    void cleanup()
    {
        const QStringList shown = messages;
        tearDownWindows();
        QCOMPARE(shown, QStringList()); // scaling never says anything
    }

    void defaultSizeKeepsTheDesign()
    {
        QCOMPARE(index()->scaler()->scale(), 1.0);
        QCOMPARE(mainUi().tiempo1->geometry(), QRect(13, 14, 146, 59));
        QCOMPARE(mainUi().start2->geometry(), QRect(40, 8, 41, 33));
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
        const QFont before = mainUi().tiempo1->font();
        const QRect flagBefore = mainUi().bandera1->geometry();

        index()->resize(size);
        QTRY_COMPARE(index()->size(), size);

        const qreal scale = index()->scaler()->scale();
        QVERIFY2(scale >= atLeast, qPrintable(QString::number(scale)));
        const QLabel *clock = mainUi().tiempo1;
        QVERIFY(clock->font().pointSizeF() >= before.pointSizeF() * atLeast);
        QVERIFY(clock->height() >= qFloor(59 * atLeast));
        // the digits still fit in their label at the new size
        QVERIFY(clock->fontMetrics().horizontalAdvance(clock->text()) <= clock->width());
        // proportions are kept: the flag is as much larger as the clock
        QCOMPARE(mainUi().bandera1->width(), qRound(flagBefore.width() * scale));
        // and the whole form stays inside the window
        const QWidget *form = mainUi().centralwidget;
        for (const QWidget *control : {static_cast<QWidget *>(mainUi().nombre2), static_cast<QWidget *>(mainUi().bandera2),
                                       static_cast<QWidget *>(mainUi().Panel2)})
            QVERIFY(form->rect().contains(control->geometry()));
    }

    void shrinkingBackRestoresTheDesign()
    {
        index()->resize(1600, 900);
        QTRY_VERIFY(index()->scaler()->scale() > 2);
        index()->resize(index()->minimumSize());
        QTRY_COMPARE(index()->scaler()->scale(), 1.0);
        QCOMPARE(mainUi().tiempo1->geometry(), QRect(13, 14, 146, 59));
    }

    void f11TogglesFullScreenWithoutTypingAKey()
    {
        index()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(index()));
        QTest::keyClick(index(), Qt::Key_F11);
        QTRY_VERIFY(index()->isFullScreen());
        QCOMPARE(estado().turno, 0); // no player's key was seen
        QTest::keyClick(index(), Qt::Key_F11);
        QTRY_VERIFY(!index()->isFullScreen());
    }

    // In full screen the menu bar is hidden and the clocks get its room; F11
    // or Escape leave full screen and bring the menus back, however full
    // screen was entered. Escape outside full screen does nothing.
    void fullScreenWithoutTheMenus_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("F11, then F11") << false << int(Qt::Key_F11);
        QTest::newRow("F11, then Escape") << false << int(Qt::Key_Escape);
        QTest::newRow("menu item, then Escape") << true << int(Qt::Key_Escape);
    }
    void fullScreenWithoutTheMenus()
    {
        QFETCH(bool, byMenu);
        QFETCH(int, leaveKey);
        QAction *const item = mainUi().pantallaCompleta;
        QCOMPARE(item->text(), u"Pantalla completa (F11)"_s);
        QVERIFY(item->shortcuts().contains(QKeySequence(Qt::Key_F11)));
        index()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(index()));
        QTest::keyClick(index(), Qt::Key_Escape);
        QVERIFY(!index()->isFullScreen());
        QVERIFY(mainUi().MainMenu1->isVisible());

        if (byMenu)
            item->trigger();
        else
            QTest::keyClick(index(), Qt::Key_F11);
        QTRY_VERIFY(index()->isFullScreen());
        QTRY_VERIFY(!mainUi().MainMenu1->isVisible());
        QTRY_COMPARE(mainUi().centralwidget->geometry(), index()->rect()); // the form has the whole window
        // keys of the menus still work without the menu bar
        QVERIFY(applyTimes(u"5"_s, u"0"_s, u"5"_s, u"0"_s));
        index()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(index()));
        click(mainUi().start1);
        click(mainUi().start2);
        QCOMPARE(estado().turno, 1);
        mainUi().Pausa2->trigger();
        QTest::keyClick(index(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(estado().turno, 2);

        QTest::keyClick(index(), Qt::Key(leaveKey));
        QTRY_VERIFY(!index()->isFullScreen());
        QTRY_VERIFY(mainUi().MainMenu1->isVisible());
        QCOMPARE(estado().turno, 2); // no player's key was seen
    }
};

QTEST_MAIN(TestScaling)
#include "tst_scaling.moc"
