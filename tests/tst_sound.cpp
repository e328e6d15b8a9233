// SPDX-License-Identifier: GPL-3.0-or-later
// "Sonido" in the "Opciones" menu: checkable, checked at start-up, and it
// turns the program's sounds off and on. (That the flag fall is heard, and not
// heard with "Sonido" off, is checked against a real sound server by
// scripts/checks/sound.sh.)
#include "sound.h"
#include "windowtestfixture.h"

#include <QMenu>

using namespace Qt::StringLiterals;

class TestSound : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    void onAtStartUp()
    {
        QAction *sonido = mainUi().sonido;
        QCOMPARE(sonido->text(), u"Sonido"_s);
        QVERIFY(sonido->isCheckable());
        QVERIFY(sonido->isChecked());
        QVERIFY(soundsEnabled());
        // In "Opciones", after the game's items, before "Salir".
        const QList<QAction *> items = mainUi().OI1->actions();
        QVERIFY(items.indexOf(sonido) < items.indexOf(mainUi().Salir1));
        QCOMPARE(items.indexOf(sonido), items.indexOf(mainUi().controles->menuAction()) + 1);
    }

    void switchesOffAndOn()
    {
        QAction *sonido = mainUi().sonido;
        sonido->trigger();
        QVERIFY(!sonido->isChecked());
        QVERIFY(!soundsEnabled());
        // A flag fall with the sounds off still stops, announces and resets.
        QVERIFY(applyTimes(u"00"_s, u"01"_s, u"00"_s, u"01"_s));
        click(mainUi().start2);
        tickN(1, 100);
        QCOMPARE(messages, QStringList{info(u"El jugador 2 ha vencido"_s)});
        QVERIFY(!running(1));
        QVERIFY(!soundsEnabled());

        sonido->trigger();
        QVERIFY(sonido->isChecked());
        QVERIFY(soundsEnabled());
    }

    // The program keeps no settings: a new run starts with the sounds on.
    void newRunStartsWithSound()
    {
        mainUi().sonido->trigger();
        QVERIFY(!soundsEnabled());
        tearDownWindows();
        setUpWindows();
        QVERIFY(mainUi().sonido->isChecked());
        QVERIFY(soundsEnabled());
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
