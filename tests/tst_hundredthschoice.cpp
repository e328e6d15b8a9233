// SPDX-License-Identifier: GPL-3.0-or-later
// "Opciones → Centésimas": three exclusive items after the menu's others,
// "Siempre" at first and the choice kept between runs; the main window's and
// the full-screen view's hundredths follow it while everything else stays
// where it is, and with the hundredths hidden the clock's labels change once
// a second. Ticks are given by the tick handlers (windowtestfixture.h).
#include "fullscreenview.h"
#include "savedpresets.h"
#include "windowtestfixture.h"

#include <QActionGroup>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QSettings>

using namespace Qt::StringLiterals;

class TestHundredthsChoice : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    enum Item { Always, UnderTwenty, Never };

    QList<QAction *> items() const
    {
        return {mainUi().centesimasSiempre, mainUi().centesimasMenosDe20, mainUi().centesimasNunca};
    }

    // The captions of the checked items, in one text.
    QString checked() const
    {
        QStringList captions;
        for (QAction *item : items()) {
            if (item->isChecked())
                captions << item->text();
        }
        return captions.join(u", "_s);
    }

    // Player 1's clock `ticks` hundredths on from `seconds` (0: just set
    // up), as the test counts it: "MM:SS".
    static QString timeAfter(int seconds, int ticks)
    {
        const int left = seconds * 100 - ticks;
        return u"%1:%2"_s.arg(left / 6000, 2, 10, QLatin1Char('0')).arg(left / 100 % 60, 2, 10, QLatin1Char('0'));
    }

    // Both clocks at `seconds`, set up through the configuration; then
    // player 1's clock runs `ticks` ticks (none: not started).
    [[nodiscard]] bool play(int seconds, int ticks)
    {
        const QString minutes = QString::number(seconds / 60), secs = QString::number(seconds % 60);
        if (!applyTimes(minutes, secs, minutes, secs))
            return false;
        if (ticks > 0) {
            press(2);
            tickN(1, ticks);
        }
        return true;
    }

private Q_SLOTS:
    void init() { setUpWindowsAfresh(); }
    void cleanup() { tearDownWindows(); }

    void itemsAfterTheOthers()
    {
        QMenu *menu = mainUi().centesimas;
        QCOMPARE(menu->title(), u"Centésimas"_s);
        const QList<QAction *> options = mainUi().OI1->actions();
        QCOMPARE(options.indexOf(menu->menuAction()), options.indexOf(mainUi().teclas) + 1);
        QCOMPARE(menu->actions(), items());
        QStringList captions;
        for (QAction *item : items()) {
            captions << item->text();
            QVERIFY(item->isCheckable());
            QVERIFY(item->actionGroup());
            QVERIFY(item->actionGroup()->isExclusive());
            QCOMPARE(item->actionGroup(), mainUi().centesimasSiempre->actionGroup());
        }
        QCOMPARE(captions, (QStringList{u"Siempre"_s, u"Con menos de 20 s"_s, u"Nunca"_s}));
        QCOMPARE(checked(), u"Siempre"_s);
        mainUi().centesimasNunca->trigger();
        QCOMPARE(checked(), u"Nunca"_s);
        mainUi().centesimasMenosDe20->trigger();
        QCOMPARE(checked(), u"Con menos de 20 s"_s);
        // A checked item stays checked when chosen again.
        mainUi().centesimasMenosDe20->trigger();
        QCOMPARE(checked(), u"Con menos de 20 s"_s);
    }

    // The main window's hundredths under each choice; the time and the
    // labels' places are as without it.
    void mainWindowFollows_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("hundredths");
        QTest::newRow("Siempre, 05:00 set up") << int(Always) << 300 << 0 << u"00"_s;
        QTest::newRow("Siempre, 04:59 99") << int(Always) << 300 << 1 << u"99"_s;
        QTest::newRow("Siempre, 00:09 50") << int(Always) << 10 << 50 << u"50"_s;
        QTest::newRow("Con menos de 20 s, 05:00 set up") << int(UnderTwenty) << 300 << 0 << QString();
        QTest::newRow("Con menos de 20 s, 04:59 99") << int(UnderTwenty) << 300 << 1 << QString();
        QTest::newRow("Con menos de 20 s, 00:20 00") << int(UnderTwenty) << 21 << 100 << QString();
        QTest::newRow("Con menos de 20 s, 00:19 99") << int(UnderTwenty) << 21 << 101 << u"99"_s;
        QTest::newRow("Con menos de 20 s, 00:10 set up") << int(UnderTwenty) << 10 << 0 << u"00"_s;
        QTest::newRow("Nunca, 05:00 set up") << int(Never) << 300 << 0 << QString();
        QTest::newRow("Nunca, 04:59 99") << int(Never) << 300 << 1 << QString();
        QTest::newRow("Nunca, 00:09 50") << int(Never) << 10 << 50 << QString();
    }
    void mainWindowFollows()
    {
        QFETCH(int, item);
        QFETCH(int, seconds);
        QFETCH(int, ticks);
        QFETCH(QString, hundredths);
        const QRect time = mainUi().tiempo1->geometry(), figures = mainUi().centesimas1->geometry();
        items().at(item)->trigger();
        QVERIFY(play(seconds, ticks));
        QCOMPARE(mainUi().centesimas1->text(), hundredths);
        QCOMPARE(mainUi().tiempo1->text(), timeAfter(seconds, ticks));
        QCOMPARE(mainUi().tiempo1->geometry(), time);
        QCOMPARE(mainUi().centesimas1->geometry(), figures);
        // The waiting clock follows the same choice.
        const bool waitingShown = item == Always || (item == UnderTwenty && seconds < 20);
        QCOMPARE(mainUi().centesimas2->text(), waitingShown ? u"00"_s : QString());
    }

    // A new choice is shown at once, without waiting for a tick.
    void shownAtOnce()
    {
        QVERIFY(play(300, 1));
        QCOMPARE(mainUi().centesimas1->text(), u"99"_s);
        mainUi().centesimasNunca->trigger();
        QCOMPARE(mainUi().centesimas1->text(), QString());
        QCOMPARE(mainUi().centesimas2->text(), QString());
        mainUi().centesimasSiempre->trigger();
        QCOMPARE(mainUi().centesimas1->text(), u"99"_s);
        QCOMPARE(mainUi().centesimas2->text(), u"00"_s);
    }

    // Over a second of a running clock (100 ticks from 04:59 99): how often
    // the time and the hundredths labels change.
    void labelChanges_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("timeChanges");
        QTest::addColumn<int>("hundredthsChanges");
        QTest::newRow("Siempre") << int(Always) << 1 << 100;
        QTest::newRow("Con menos de 20 s, five minutes") << int(UnderTwenty) << 1 << 0;
        QTest::newRow("Nunca") << int(Never) << 1 << 0;
    }
    void labelChanges()
    {
        QFETCH(int, item);
        QFETCH(int, timeChanges);
        QFETCH(int, hundredthsChanges);
        items().at(item)->trigger();
        QVERIFY(play(300, 1));
        int time = 0, hundredths = 0;
        QString shownTime = mainUi().tiempo1->text(), shownHundredths = mainUi().centesimas1->text();
        for (int i = 0; i < 100; ++i) {
            tickN(1, 1);
            time += std::exchange(shownTime, mainUi().tiempo1->text()) != shownTime;
            hundredths += std::exchange(shownHundredths, mainUi().centesimas1->text()) != shownHundredths;
        }
        QCOMPARE(shownTime, u"04:58"_s);
        QCOMPARE(time, timeChanges);
        QCOMPARE(hundredths, hundredthsChanges);
    }

    // The full-screen view follows the choice; its time keeps its place,
    // whatever size its type is fitted to.
    void fullScreenFollows_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("time");
        for (int minutes : {5, 101, 255})
            QTest::addRow("%d minutes", minutes) << minutes << u"%1:59"_s.arg(minutes - 1, 2, 10, QLatin1Char('0'));
    }
    void fullScreenFollows()
    {
        QFETCH(int, minutes);
        QFETCH(QString, time);
        QVERIFY(applyTimes(QString::number(minutes), u"0"_s, u"5"_s, u"0"_s));
        press(2);
        tickN(1, 1);
        index()->toggleFullScreen();
        QTRY_VERIFY(index()->isFullScreen());
        FullScreenView *view = index()->fullScreenView();
        QTRY_VERIFY(view->isVisible());
        QTRY_COMPARE(view->size(), index()->screen()->size());
        view->half(1)->layout()->activate();
        QCOMPARE(view->hundredthsLabel(1)->text(), u"99"_s);
        const QRect place = view->timeLabel(1)->geometry(), figures = view->hundredthsLabel(1)->geometry();
        mainUi().centesimasNunca->trigger();
        view->half(1)->layout()->activate();
        QCOMPARE(view->hundredthsLabel(1)->text(), QString());
        QCOMPARE(view->hundredthsLabel(2)->text(), QString());
        QCOMPARE(view->timeLabel(1)->text(), time);
        QCOMPARE(view->timeLabel(1)->geometry(), place);
        QCOMPARE(view->hundredthsLabel(1)->geometry(), figures);
    }

    void keptBetweenRuns_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hundredths"); // of a clock just set to five minutes
        QTest::newRow("Siempre") << int(Always) << u"Siempre"_s << u"00"_s;
        QTest::newRow("Con menos de 20 s") << int(UnderTwenty) << u"Con menos de 20 s"_s << QString();
        QTest::newRow("Nunca") << int(Never) << u"Nunca"_s << QString();
    }
    void keptBetweenRuns()
    {
        QFETCH(int, item);
        QFETCH(QString, caption);
        QFETCH(QString, hundredths);
        // Another choice first, so that each row changes the stored one.
        items().at(item == Never ? Always : Never)->trigger();
        items().at(item)->trigger();
        tearDownWindows();
        setUpWindows();
        QCOMPARE(checked(), caption);
        QVERIFY(play(300, 0));
        QCOMPARE(mainUi().centesimas1->text(), hundredths);
    }

    // A stored value the clock does not know is "Siempre".
    void unknownStoredValue()
    {
        tearDownWindows();
        {
            QSettings settings(SavedPresets::file(), QSettings::IniFormat);
            settings.setValue(u"opciones/centesimas"_s, u"a veces"_s);
        }
        setUpWindows();
        QCOMPARE(checked(), u"Siempre"_s);
    }
};

QTEST_MAIN(TestHundredthsChoice)
#include "tst_hundredthschoice.moc"
