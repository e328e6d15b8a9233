// SPDX-License-Identifier: GPL-3.0-or-later
// "Sonido" in the "Opciones" menu: checkable, checked at start-up, and it
// turns the program's sounds off and on. "Opciones → Sonidos": each sound on
// its own, kept between runs, and the click on each press. (That the flag fall is heard, and not
// heard with "Sonido" off, is checked against a real sound server by
// scripts/checks/sound.sh.)
#include "savedpresets.h"
#include "sound.h"
#include "windowtestfixture.h"

#include <QFile>
#include <QMenu>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SoundEvent)

class TestSound : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    // The events played, in order.
    QList<SoundEvent> heard;

    QAction *soundItem(const QString &key) const { return mainUi().sonidos->findChild<QAction *>(key); }

    // Which of the events are heard when each is played once.
    QList<SoundEvent> heardOfAll()
    {
        heard.clear();
        for (SoundEvent event : allEvents())
            playSound(event);
        return std::exchange(heard, {});
    }

    static QList<SoundEvent> allEvents()
    {
        return {SoundEvent::FlagFall, SoundEvent::LowTime, SoundEvent::Countdown, SoundEvent::PeriodUsedUp,
                SoundEvent::Press};
    }
    static QList<SoundEvent> allBut(SoundEvent left)
    {
        QList<SoundEvent> events = allEvents();
        events.removeAll(left);
        return events;
    }

private Q_SLOTS:
    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(SavedPresets::file());
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
        heard.clear();
        setSoundObserver([this](SoundEvent event) { heard << event; });
    }
    void cleanup()
    {
        setSoundObserver({});
        tearDownWindows();
    }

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
        // "Sonidos" follows every item that was there before it.
        QCOMPARE(items.indexOf(mainUi().sonidos->menuAction()), items.indexOf(mainUi().pantallaEncendida) + 1);
    }

    // Each item of "Sonidos" turns its sound alone off and on, and is kept
    // between runs; "Sonido" off silences them all.
    void eachSoundOnItsOwn_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<SoundEvent>("event");
        QTest::addColumn<bool>("onAtFirst");
        QTest::newRow("the flag") << u"sonidoBandera"_s << u"Caída de la bandera"_s << SoundEvent::FlagFall << true;
        QTest::newRow("low time") << u"sonidoPocoTiempo"_s << u"Aviso de poco tiempo"_s << SoundEvent::LowTime
                                  << true;
        QTest::newRow("the last seconds")
            << u"sonidoUltimosSegundos"_s << u"Últimos segundos"_s << SoundEvent::Countdown << true;
        QTest::newRow("a period used up")
            << u"sonidoPeriodoAgotado"_s << u"Periodo agotado"_s << SoundEvent::PeriodUsedUp << true;
        QTest::newRow("the click of a press")
            << u"sonidoPulsacion"_s << u"Clic en cada pulsación"_s << SoundEvent::Press << false;
    }
    void eachSoundOnItsOwn()
    {
        QFETCH(QString, key);
        QFETCH(QString, caption);
        QFETCH(SoundEvent, event);
        QFETCH(bool, onAtFirst);
        QAction *item = soundItem(key);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QVERIFY(item->isCheckable());
        QCOMPARE(item->isChecked(), onAtFirst);
        if (!onAtFirst)
            item->trigger();
        // Every other sound on (the click is off at first).
        if (event != SoundEvent::Press)
            soundItem(u"sonidoPulsacion"_s)->trigger();
        const QList<SoundEvent> all = allEvents();
        QCOMPARE(heardOfAll(), all);

        item->trigger();
        QVERIFY(!item->isChecked());
        QCOMPARE(heardOfAll(), allBut(event));

        // Kept between runs.
        tearDownWindows();
        setUpWindows();
        item = soundItem(key);
        QVERIFY(!item->isChecked());
        QCOMPARE(soundItem(u"sonidoPulsacion"_s)->isChecked(), event != SoundEvent::Press);
        QCOMPARE(heardOfAll(), allBut(event));

        // "Sonido" off silences them all; on again, as the items say.
        mainUi().sonido->trigger();
        QCOMPARE(heardOfAll(), QList<SoundEvent>());
        mainUi().sonido->trigger();
        item->trigger();
        QCOMPARE(heardOfAll(), all);
    }

    // The click, once turned on, sounds at every press that is a move (the
    // starting press too, by button or key), and at nothing else.
    void clickOnEachPress()
    {
        press(2);
        press(1);
        QCOMPARE(heard, QList<SoundEvent>());

        soundItem(u"sonidoPulsacion"_s)->trigger();
        press(2);
        QCOMPARE(heard, QList<SoundEvent>{SoundEvent::Press});
        press(2); // his clock does not run: no move
        QCOMPARE(heard.size(), 1);
        mainUi().Pausa2->trigger();
        mainUi().reanudar1->trigger();
        QCOMPARE(heard.size(), 1);
        press(1);
        QCOMPARE(heard, (QList<SoundEvent>{SoundEvent::Press, SoundEvent::Press}));
        game()->setInputMode(InputMode::Keys);
        game()->setKey(1, u'A');
        game()->setKey(2, u'L');
        game()->typeKey(u'l');
        QCOMPARE(heard.size(), 3);
        tickN(game()->runningSide(), 10);
        QCOMPARE(heard.size(), 3);
    }

    // The flag's sound off: the flag still falls, is announced and resets.
    void flagWithoutItsSound()
    {
        soundItem(u"sonidoBandera"_s)->trigger();
        QVERIFY(applyTimes(u"00"_s, u"01"_s, u"00"_s, u"01"_s));
        click(mainUi().start2);
        tickN(1, 100);
        QCOMPARE(messages, QStringList{info(u"El jugador 2 ha vencido"_s)});
        QVERIFY(!running(1));
        QCOMPARE(heard, QList<SoundEvent>());
        soundItem(u"sonidoBandera"_s)->trigger();
        QVERIFY(applyTimes(u"00"_s, u"01"_s, u"00"_s, u"01"_s));
        click(mainUi().start2);
        tickN(1, 100);
        QCOMPARE(heard, QList<SoundEvent>{SoundEvent::FlagFall});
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
