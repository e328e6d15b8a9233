// SPDX-License-Identifier: GPL-3.0-or-later
// The voice in the real windows: "Opciones → Voz" and its keys, the settings
// window set up by keyboard alone and remembered between runs, and a clock
// without a speech service that plays on and says so once.
#include "accessiblestatus.h"
#include "announcer.h"
#include "game.h"
#include "labelshows.h"
#include "savedpresets.h"
#include "sound.h"
#include "speech.h"
#include "voice.h"
#include "voicewindow.h"
#include "windowtestfixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(VoiceSettings)

namespace {

VoiceSettings changedEverywhere()
{
    VoiceSettings s;
    Announcements &a = s.announcements;
    a.on = true;
    a.phrasing = Phrasing::Short;
    a.whom = Announcements::Whom::Both;
    a.moments = false;
    a.momentSeconds = {90, 20};
    a.repeatMinutes = 2;
    a.count = false;
    a.countSeconds = 5;
    a.overtime = false;
    a.stages = false;
    a.flag = false;
    a.startAndPause = false;
    s.voice = u"una voz"_s;
    s.rate = kFastRate;
    s.volume = 0.4;
    return s;
}

} // namespace

class TestVoiceWindow : public QObject, public WindowTestFixture
{
    Q_OBJECT

    Voice &voice() const { return *forms().voice; }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // No speech service where the engine looks for one, and none started.
        qputenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/tavorin-voice-test.sock");
    }
    void init() { setUpWindowsAfresh(); }
    void cleanup() { tearDownWindows(); }

    // The menu's keys, shown beside their entries, after the items of
    // "Opciones" that were there before.
    void menuAndKeys()
    {
        const QList<QAction *> options = mainUi().OI1->actions();
        QCOMPARE(options.indexOf(mainUi().voiceMenu->menuAction()), options.indexOf(mainUi().Salir1) + 1);
        QStringList entries;
        for (QAction *action : mainUi().voiceMenu->actions())
            entries << action->text() + u' ' + action->shortcut().toString();
        QCOMPARE(entries, (QStringList{u"Tiempo del jugador 1 F5"_s, u"Tiempo del jugador 2 F6"_s,
                                       u"Estado de la partida F7"_s, u"Callar la voz F8"_s, u"Voz… "_s}));
    }

    // The voice is off at first: no engine is asked for anything.
    void offByDefault()
    {
        QCOMPARE(voice().settings(), VoiceSettings());
        QVERIFY(!voice().speech()->isOpen());
        QVERIFY(voice().speech()->problem().isEmpty());
    }

    // F5, F6, F7 and F8 act from the keyboard, in the window and in key mode.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("mode");
        for (const QString &mode : {u"window"_s, u"keys"_s, u"full screen"_s}) {
            QTest::addRow("F5, %s", qPrintable(mode)) << int(Qt::Key_F5) << u"sayPlayer1"_s << mode;
            QTest::addRow("F6, %s", qPrintable(mode)) << int(Qt::Key_F6) << u"sayPlayer2"_s << mode;
            QTest::addRow("F7, %s", qPrintable(mode)) << int(Qt::Key_F7) << u"sayState"_s << mode;
            QTest::addRow("F8, %s", qPrintable(mode)) << int(Qt::Key_F8) << u"silence"_s << mode;
        }
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(QString, action);
        QFETCH(QString, mode);
        auto *command = index()->findChild<QAction *>(action);
        QVERIFY(command);
        if (mode == u"keys")
            game()->setInputMode(InputMode::Keys);
        if (mode == u"full screen") {
            mainUi().pantallaCompleta->trigger();
            QTRY_VERIFY(!mainUi().MainMenu1->isVisible());
        }
        QSignalSpy triggered(command, &QAction::triggered);
        index()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(index()));
        QTest::keyClick(index(), Qt::Key(key));
        QCOMPARE(triggered.size(), 1);
    }

    // The screen reader's status is quiet while the clock's voice announces,
    // and says the announcements again once the voice turns out to have no
    // speech service.
    void statusSaysWhatTheVoiceCannot()
    {
        auto *status = index()->findChild<AccessibleStatus *>();
        QVERIFY(status);
        QAccessible::setActive(true);
        const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
        LabelShows shown;
        status->note()->installEventFilter(&shown);
        QSignalSpy unavailable(voice().speech(), &Speech::unavailable);
        VoiceSettings on;
        on.announcements.on = true;
        voice().apply(on);
        QVERIFY(voice().announces());
        game()->pressButton(2);
        // The status's turn, before the voice hears back from the service.
        QCoreApplication::sendPostedEvents(status);
        QCOMPARE(status->note()->text(), u"Empieza la partida"_s);
        QCOMPARE(shown.texts, QStringList{});
        QVERIFY(unavailable.wait(10000));
        QVERIFY(!voice().announces());
        game()->pause();
        QTRY_COMPARE(shown.texts, QStringList{u"Pausa"_s});
    }

    // No speech service: F7 says so once, in the menu and in "Voz…"; the
    // clock plays on.
    void withoutService()
    {
        QSignalSpy unavailable(voice().speech(), &Speech::unavailable);
        mainUi().sayState->trigger();
        QVERIFY(unavailable.wait(10000));
        const QString message = unavailable.first().first().toString();
        QVERIFY2(message.startsWith(u"Voz no disponible: "_s), qPrintable(message));
        QCOMPARE(mainUi().voiceMenu->actions().first()->text(), message);
        QVERIFY(!mainUi().voiceMenu->actions().first()->isEnabled());
        mainUi().sayPlayer1->trigger();
        mainUi().sayState->trigger();
        QTest::qWait(50);
        QCOMPARE(unavailable.size(), 1);
        QCOMPARE(mainUi().voiceMenu->actions().size(), 6);
        mainUi().voiceSettings->trigger();
        QVERIFY(voice().window()->ui.problem->isVisibleTo(voice().window()));
        QCOMPARE(voice().window()->ui.problem->text(), message);
        voice().window()->reject();
        // The clock plays on.
        mainUi().start2->click();
        QVERIFY(game()->runningSide() == 1);
        QVERIFY(messages.isEmpty());
    }

    // Every control takes the focus by Tab, in the order of the form, and
    // has a name a screen reader says.
    void keyboardAndNames()
    {
        mainUi().voiceSettings->trigger();
        VoiceWindow *window = voice().window();
        QVERIFY(window->isVisible());
        QList<QWidget *> chain;
        QWidget *w = window->ui.announce;
        do {
            if (w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled())
                chain << w;
            w = w->nextInFocusChain();
        } while (w != window->ui.announce);
        const QList<QWidget *> controls{window->ui.announce, window->ui.voice, window->ui.rate,
                                        window->ui.fast, window->ui.volume, window->ui.phrasing,
                                        window->ui.whom, window->ui.moments, window->ui.momentSeconds,
                                        window->ui.repeat, window->ui.count, window->ui.countSeconds,
                                        window->ui.overtime, window->ui.stages, window->ui.flag,
                                        window->ui.startAndPause, window->ui.tryOut};
        for (QWidget *control : controls) {
            QVERIFY2(chain.contains(control), qPrintable(control->objectName()));
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).remove(u'&').trimmed().isEmpty(),
                     qPrintable(control->objectName()));
        }
        for (int i = 1; i < controls.size(); ++i)
            QVERIFY2(chain.indexOf(controls[i - 1]) < chain.indexOf(controls[i]), qPrintable(controls[i]->objectName()));
        window->reject();
    }

    // The window opens whole on a screen of 1024x600.
    void fitsSmallScreen()
    {
        VoiceWindow *window = voice().window();
        window->showSettings(VoiceSettings());
        const QSize size = window->frameGeometry().size().expandedTo(window->minimumSizeHint());
        QVERIFY2(size.width() <= 1024 && size.height() <= 600 - 40,
                 qPrintable(u"%1x%2"_s.arg(size.width()).arg(size.height())));
        window->reject();
    }

    // One Alt key per control: a letter twice would reach only the first.
    void mnemonicsUnique()
    {
        QStringList letters;
        for (QWidget *w : voice().window()->findChildren<QWidget *>()) {
            QString text;
            if (auto *label = qobject_cast<QLabel *>(w))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                text = button->text();
            const qsizetype at = text.indexOf(u'&');
            if (at >= 0 && at + 1 < text.size())
                letters << text.at(at + 1).toLower();
        }
        QVERIFY(letters.size() >= 15);
        QStringList unique = letters;
        unique.removeDuplicates();
        QCOMPARE(letters.size(), unique.size());
    }

    // While the voice counts the last seconds, the count's ticks are not
    // sounded; with the voice off, or without the count, they are.
    void countReplacesTicks_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("count");
        QTest::addColumn<bool>("ticks");
        QTest::newRow("voice off") << false << true << true;
        QTest::newRow("voice on, counting") << true << true << false;
        QTest::newRow("voice on, not counting") << true << false << true;
    }
    void countReplacesTicks()
    {
        QFETCH(bool, on);
        QFETCH(bool, count);
        QFETCH(bool, ticks);
        VoiceSettings settings;
        settings.announcements.on = on;
        settings.announcements.count = count;
        voice().apply(settings);
        QList<SoundEvent> played;
        const SoundObserver previous = setSoundObserver([&](SoundEvent event) { played << event; });
        const bool sounds = soundsEnabled();
        setSoundsEnabled(true);
        playSound(SoundEvent::Countdown);
        playSound(SoundEvent::FlagFall);
        setSoundsEnabled(sounds);
        setSoundObserver(previous);
        QCOMPARE(played.contains(SoundEvent::Countdown), ticks);
        QVERIFY(played.contains(SoundEvent::FlagFall));
    }

    // What the window shows is what it hands over; OK keeps it for the next
    // run, Cancel keeps nothing.
    void remembered_data()
    {
        QTest::addColumn<VoiceSettings>("settings");
        QTest::newRow("the defaults") << VoiceSettings();
        QTest::newRow("everything changed") << changedEverywhere();
        VoiceSettings on;
        on.announcements.on = true;
        QTest::newRow("on, the rest as it was") << on;
    }
    void remembered()
    {
        QFETCH(VoiceSettings, settings);
        VoiceWindow *window = voice().window();
        window->showSettings(settings);
        QCOMPARE(window->shown(), settings);
        QSignalSpy chosen(window, &VoiceWindow::settingsChosen);
        window->ui.buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(chosen.size(), 1);
        QVERIFY(!window->isVisible());
        QCOMPARE(voice().settings(), settings);
        QCOMPARE(voice().announcer()->announcements(), settings.announcements);
        // The next run.
        tearDownWindows();
        setUpWindows();
        QCOMPARE(voice().settings(), settings);
        QCOMPARE(voice().announcer()->announcements(), settings.announcements);
    }

    void cancelKeepsNothing()
    {
        VoiceWindow *window = voice().window();
        window->showSettings(changedEverywhere());
        window->ui.buttons->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(voice().settings(), VoiceSettings());
        tearDownWindows();
        setUpWindows();
        QCOMPARE(voice().settings(), VoiceSettings());
    }

    void fastRate()
    {
        VoiceWindow *window = voice().window();
        window->showSettings(VoiceSettings());
        window->ui.fast->click();
        QCOMPARE(window->shown().rate, kFastRate);
        window->reject();
    }

    // Moments that do not read: refused in the window, which stays open.
    void unreadableMoments()
    {
        VoiceWindow *window = voice().window();
        window->showSettings(VoiceSettings());
        window->ui.momentSeconds->setText(u"45 treinta"_s);
        QSignalSpy chosen(window, &VoiceWindow::settingsChosen);
        window->ui.buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(chosen.size(), 0);
        QVERIFY(window->isVisible());
        QCOMPARE(messages.size(), 1);
        window->reject();
    }

    // A settings file edited by hand: what does not read keeps its default,
    // the rest its range.
    void storedOutOfRange()
    {
        {
            QSettings stored(SavedPresets::file(), QSettings::IniFormat);
            stored.setValue(u"Voz/velocidad"_s, 7);
            stored.setValue(u"Voz/volumen"_s, -3);
            stored.setValue(u"Voz/segundosCuenta"_s, 500);
            stored.setValue(u"Voz/segundosMomentos"_s, u"sesenta"_s);
        }
        QSettings stored(SavedPresets::file(), QSettings::IniFormat);
        const VoiceSettings read = VoiceSettings::read(stored);
        QCOMPARE(read.rate, 1.0);
        QCOMPARE(read.volume, 0.0);
        QCOMPARE(read.announcements.countSeconds, 60);
        QCOMPARE(read.announcements.momentSeconds, QList<int>());
    }
};

QTEST_MAIN(TestVoiceWindow)
#include "tst_voicewindow.moc"
