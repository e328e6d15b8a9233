// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears without asking: the main window's status, a
// notification shown afresh at each moment the voice announces and never
// once a tick, and a status bar that is there only while an assistive
// technology listens.
#include "accessiblestatus.h"
#include "announcer.h"
#include "game.h"
#include "labelshows.h"
#include "plurals.h"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>

using namespace Qt::StringLiterals;

class TestAccessibleStatus : public QObject
{
    Q_OBJECT

    QMainWindow *m_window = nullptr;
    Game *m_game = nullptr;
    AccessibleStatus *m_status = nullptr;
    // What the status said as a screen reader hears it (over the real
    // accessibility bus: scripts/checks/accessibility.py).
    LabelShows m_listener;

    void setUpGame(int seconds)
    {
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = {std::uint8_t(seconds / 60), std::int8_t(seconds % 60)};
        setup.setup.warning = {0, 0};
        m_game->applyConfiguration(setup);
        const QString minutes = QString::number(seconds / 60), rest = QString::number(seconds % 60);
        m_game->setConfiguredTimes({minutes, rest, minutes, rest});
        m_game->setNames(u"Ana"_s, u"Luis"_s);
    }

    // Ticks of player n's clock, each in a turn of the event loop, as the
    // tick source gives them, and what was heard.
    QStringList tick(int n, int ticks)
    {
        QStringList heard;
        for (int t = 0; t < ticks; ++t) {
            m_game->tick(n);
            heard << takeHeard();
        }
        return heard;
    }

    QStringList takeHeard()
    {
        QCoreApplication::processEvents();
        return std::exchange(m_listener.texts, {});
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(ClockPlurals::install());
    }

    void init()
    {
        m_window = new QMainWindow;
        m_window->setCentralWidget(new QWidget);
        m_window->resize(519, 259);
        m_game = new Game;
        m_status = new AccessibleStatus(*m_game, m_window);
        m_status->setAnnouncements(Announcements{});
        m_status->note()->installEventFilter(&m_listener);
        QAccessible::setActive(true);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        setUpGame(75);
        takeHeard();
    }

    void cleanup()
    {
        QAccessible::setActive(false);
        delete m_window;
        delete m_game;
        m_listener.texts.clear();
    }

    // The moments a voice announces (here with the voice itself off), each
    // heard once as it happens; the ticks between them say nothing.
    void heardAtTheMomentsOnly()
    {
        m_game->pressButton(2); // Ana's clock runs
        QCOMPARE(takeHeard(), QStringList{u"Empieza la partida"_s});
        QCOMPARE(tick(1, 500), QStringList{}); // 1:15 to 1:10
        m_game->pause();
        QCOMPARE(takeHeard(), QStringList{u"Pausa"_s});
        m_game->resume();
        QCOMPARE(takeHeard(), QStringList{u"Sigue la partida"_s});
        // Through the minute (a blitz game's repeat) to the moment before the
        // flag at 0:45: once each.
        QCOMPARE(tick(1, 1000).size(), 1); // 1:10 to 1:00
        QCOMPARE(tick(1, 1499), QStringList{});
        QCOMPARE(tick(1, 1).size(), 1); // 0:45
        QCOMPARE(tick(1, 3000).size(), 2); // 0:30 and 0:15
        // The last ten seconds counted, one each second, then the flag.
        QCOMPARE(tick(1, 400), QStringList{});
        const QStringList count = tick(1, 1000);
        QCOMPARE(count.size(), 10);
        QCOMPARE(count.first(), u"diez"_s);
        QCOMPARE(takeHeard(), QStringList{});
        QCOMPARE(tick(1, 100).last(), u"Bandera de Ana"_s);
        QCOMPARE(m_status->note()->text(), u"Bandera de Ana"_s);
    }

    // The same phrase heard again is shown afresh; phrases said at one
    // moment are heard together.
    void heardAgainAndTogether()
    {
        m_game->pressButton(2);
        m_game->pause();
        m_game->resume();
        QCOMPARE(takeHeard(), QStringList{u"Empieza la partida. Pausa. Sigue la partida"_s});
        m_game->pause();
        QCOMPARE(takeHeard(), QStringList{u"Pausa"_s});
        m_game->resume();
        m_game->pause();
        takeHeard();
        m_game->resume();
        QCOMPARE(takeHeard(), QStringList{u"Sigue la partida"_s});
    }

    // Which moments and how they are said follow the voice's settings.
    void followsTheVoiceSettings()
    {
        Announcements quiet;
        quiet.startAndPause = false;
        quiet.phrasing = Phrasing::Short;
        m_status->setAnnouncements(quiet);
        m_game->pressButton(2);
        m_game->pause();
        QCOMPARE(takeHeard(), QStringList{});
        Announcements shortly;
        shortly.phrasing = Phrasing::Short;
        m_status->setAnnouncements(shortly);
        m_game->resume();
        QCOMPARE(takeHeard(), QStringList{u"Sigue"_s});
    }

    // While the clock's own voice announces, the status holds each phrase
    // without being shown afresh: a screen reader does not say it twice.
    void quietWhileTheVoiceAnnounces()
    {
        m_status->setAnnouncements(Announcements{}, true);
        m_game->pressButton(2);
        m_game->pause();
        QCOMPARE(takeHeard(), QStringList{});
        QCOMPARE(m_status->note()->text(), u"Empieza la partida. Pausa"_s);
        m_status->setAnnouncements(Announcements{}, false);
        m_game->resume();
        QCOMPARE(takeHeard(), QStringList{u"Sigue la partida"_s});
    }

    // A screen reader finds a notification in the status bar, with the last
    // phrase as its name.
    void aNotificationInTheStatusBar()
    {
        m_game->pressButton(2);
        takeHeard();
        QAccessibleInterface *note = QAccessible::queryAccessibleInterface(m_status->note());
        QVERIFY(note);
        QCOMPARE(note->role(), QAccessible::Notification);
        QCOMPARE(note->text(QAccessible::Name), u"Empieza la partida"_s);
        QCOMPARE(note->parent()->role(), QAccessible::StatusBar);
        QVERIFY(!note->state().invisible);
    }

    // The bar is there only while an assistive technology listens, and the
    // form keeps its size: the window grows and shrinks by the bar.
    void barOnlyWhileListened()
    {
        QStatusBar *bar = m_status->bar();
        QVERIFY(bar->isVisible());
        const QSize form = m_window->centralWidget()->size();
        const int height = m_window->height();
        QAccessible::setActive(false);
        QVERIFY(!bar->isVisible());
        QTRY_COMPARE(m_window->height(), height - bar->height());
        QTRY_COMPARE(m_window->centralWidget()->size(), form);
        m_game->pressButton(2);
        QCOMPARE(takeHeard(), QStringList{});
        QAccessible::setActive(true);
        QVERIFY(bar->isVisible());
        QTRY_COMPARE(m_window->height(), height);
        QTRY_COMPARE(m_window->centralWidget()->size(), form);
    }
};

QTEST_MAIN(TestAccessibleStatus)
#include "tst_accessiblestatus.moc"
