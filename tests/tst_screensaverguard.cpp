// SPDX-License-Identifier: GPL-3.0-or-later
// The screen kept awake (screensaverguard.h), against real parts the test
// starts itself: an X server (Xvfb) whose screen saver goes on after one
// second idle, a private session bus (dbus-daemon), and on it a desktop's
// screen-saver service (xssproxy, which serves org.freedesktop.ScreenSaver
// and holds the X server's screen saver off while inhibited). Whether the
// X server's screen saver is held off is read from the server itself: idle
// past its timeout, and still off.
//
// The portal has no implementation here that runs without a desktop
// session; its route is checked against a stand-in on the private bus that
// answers as the portal's interface says.
#include "screensaverguard.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The X server's screen saver as the server reports it.
struct SaverInfo
{
    bool on = false;
    uint idleMs = 0;
};

class PortalStandIn;

// A request object of the stand-in portal: Close ends it.
class PortalRequest : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    PortalRequest(PortalStandIn *portal, QString path);

public Q_SLOTS:
    void Close();

private:
    PortalStandIn *m_portal;
    QString m_path;
};

// A stand-in for the desktop portal's Inhibit: it records the calls and
// hands out request objects that Close removes.
class PortalStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    explicit PortalStandIn(QDBusConnection bus)
        : bus(std::move(bus))
    {
    }

    QDBusConnection bus;
    QStringList open;  // the request objects not closed
    QList<uint> flags; // of each Inhibit

public Q_SLOTS:
    QDBusObjectPath Inhibit(const QString &window, uint how, const QVariantMap &options)
    {
        Q_UNUSED(window)
        Q_UNUSED(options)
        flags << how;
        const QString path = u"/org/freedesktop/portal/desktop/request/t/%1"_s.arg(++m_made);
        bus.registerObject(path, new PortalRequest(this, path), QDBusConnection::ExportAllSlots);
        open << path;
        return QDBusObjectPath(path);
    }

private:
    int m_made = 0;
};

PortalRequest::PortalRequest(PortalStandIn *portal, QString path)
    : QObject(portal)
    , m_portal(portal)
    , m_path(std::move(path))
{
}

void PortalRequest::Close()
{
    m_portal->open.removeAll(m_path);
    m_portal->bus.unregisterObject(m_path);
    deleteLater();
}

// A screen-saver service that takes every call and never answers.
class SilentScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    int calls = 0;

public Q_SLOTS:
    uint Inhibit(const QString &application, const QString &reason, const QDBusMessage &message)
    {
        Q_UNUSED(application)
        Q_UNUSED(reason)
        ++calls;
        message.setDelayedReply(true);
        return 0;
    }
};

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

} // namespace

class TestScreenSaverGuard : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_xserver;
    QString m_display;
    xcb_connection_t *m_x = nullptr;   // the test's own look at the server
    xcb_connection_t *m_app = nullptr; // the connection the guard is handed
    QProcess m_busDaemon;
    QString m_busAddress;
    QProcess m_service;
    int m_busCount = 0;

    // The screen saver goes on after one second idle.
    static constexpr uint kTimeoutSeconds = 1;

    SaverInfo saver() const
    {
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data;
        xcb_screensaver_query_info_reply_t *reply =
            xcb_screensaver_query_info_reply(m_x, xcb_screensaver_query_info(m_x, screen->root), nullptr);
        SaverInfo info;
        if (reply) {
            info.on = reply->state == XCB_SCREENSAVER_STATE_ON;
            info.idleMs = reply->ms_since_user_input;
        }
        std::free(reply);
        return info;
    }

    // Held off: idle half a second past the timeout (by the server's clock)
    // and still off.
    bool heldOff() const
    {
        SaverInfo info = saver();
        while (!info.on && info.idleMs < kTimeoutSeconds * 1000 + 500) {
            QTest::qWait(100);
            info = saver();
        }
        return !info.on;
    }

    // The saver starts afresh: off, the idle time from now.
    void resetSaver()
    {
        xcb_force_screen_saver(m_x, XCB_SCREEN_SAVER_RESET);
        xcb_aux_sync();
    }
    void xcb_aux_sync() const { std::free(xcb_get_input_focus_reply(m_x, xcb_get_input_focus(m_x), nullptr)); }

    QDBusConnection connectBus()
    {
        return QDBusConnection::connectToBus(m_busAddress, u"guard%1"_s.arg(++m_busCount));
    }

    QString serviceLog() { return QString::fromUtf8(m_service.readAllStandardOutput()); }

    // xssproxy says each request it receives (-v), one line each.
    QString m_log;
    int logCount(const QString &what)
    {
        m_log += serviceLog();
        return int(m_log.count(what));
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *tool : {"Xvfb", "dbus-daemon", "xssproxy"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                     qPrintable(u"%1 is needed (scripts/install-deps.sh)"_s.arg(QLatin1String(tool))));
        QVERIFY(m_dir.isValid());

        // An X server on a display it chooses, which it prints.
        m_xserver.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s, u"0"_s,
                                    u"320x240x24"_s});
        QVERIFY(m_xserver.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(m_xserver.canReadLine() || m_xserver.state() != QProcess::Running, 20000);
        m_display = u":"_s + QString::fromLatin1(m_xserver.readLine()).trimmed();
        QVERIFY(m_display.size() > 1);
        m_x = xcb_connect(m_display.toLatin1().constData(), nullptr);
        m_app = xcb_connect(m_display.toLatin1().constData(), nullptr);
        QVERIFY(!xcb_connection_has_error(m_x) && !xcb_connection_has_error(m_app));
        xcb_set_screen_saver(m_x, kTimeoutSeconds, 0, XCB_BLANKING_NOT_PREFERRED, XCB_EXPOSURES_ALLOWED);

        // A private session bus that activates nothing.
        QFile config(m_dir.filePath(u"bus.conf"_s));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:dir="
                     + QFile::encodeName(m_dir.path())
                     + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                       "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                       "<allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        m_busDaemon.start(u"dbus-daemon"_s,
                          {u"--config-file="_s + config.fileName(), u"--nofork"_s, u"--print-address=1"_s});
        QVERIFY(m_busDaemon.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(m_busDaemon.canReadLine() || m_busDaemon.state() != QProcess::Running, 20000);
        m_busAddress = QString::fromLatin1(m_busDaemon.readLine()).trimmed();
        QVERIFY(!m_busAddress.isEmpty());
    }

    void cleanupTestCase()
    {
        stop(m_service);
        stop(m_busDaemon);
        if (m_x)
            xcb_disconnect(m_x);
        if (m_app)
            xcb_disconnect(m_app);
        stop(m_xserver);
    }

    void init()
    {
        resetSaver();
        m_log.clear();
    }

    void cleanup() { stop(m_service); }

    // The X server's own screen saver: suspended while held, and going on
    // again once let go.
    void x11ServerHeldOffAndLetGo()
    {
        ScreenSaverGuard guard(QDBusConnection(u"none"_s), m_app);
        QVERIFY(!heldOff()); // the saver works: it goes on by itself
        resetSaver();
        guard.setHeld(true);
        QVERIFY(guard.x11Suspended());
        QVERIFY(heldOff());
        guard.setHeld(true); // holding twice is holding once
        guard.setHeld(false);
        QVERIFY(!guard.x11Suspended());
        QTRY_VERIFY_WITH_TIMEOUT(saver().on, 10000);
    }

    void x11LetGoWhenDestroyed()
    {
        auto guard = std::make_unique<ScreenSaverGuard>(QDBusConnection(u"none"_s), m_app);
        guard->setHeld(true);
        QVERIFY(heldOff());
        guard.reset();
        QTRY_VERIFY_WITH_TIMEOUT(saver().on, 10000);
    }

    // The desktop's screen-saver service, a real one: it is asked to
    // inhibit while held (and holds the X server's saver off), and told to
    // uninhibit when let go. The guard touches no X server here.
    void screenSaverServiceInhibitsAndUninhibits()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, m_display);
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_busAddress);
        m_service.setProcessEnvironment(env);
        // Its lines unbuffered, each as it happens.
        m_service.start(u"stdbuf"_s, {u"-oL"_s, u"xssproxy"_s, u"-v"_s});
        QVERIFY(m_service.waitForStarted(10000));
        QDBusConnection bus = connectBus();
        QVERIFY(bus.isConnected());
        QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(u"org.freedesktop.ScreenSaver"_s), 10000);

        ScreenSaverGuard guard(bus, nullptr);
        QSignalSpy settled(&guard, &ScreenSaverGuard::settled);
        resetSaver();
        guard.setHeld(true);
        QVERIFY(settled.wait(10000));
        QCOMPARE(guard.service(), ScreenSaverGuard::Service::ScreenSaver);
        QVERIFY(!guard.x11Suspended());
        QTRY_COMPARE_WITH_TIMEOUT(logCount(u"Inhibit request app="_s), 1, 10000);
        QVERIFY(heldOff());

        guard.setHeld(false);
        QCOMPARE(guard.service(), ScreenSaverGuard::Service::None);
        QTRY_COMPARE_WITH_TIMEOUT(logCount(u"Uninhibit request"_s), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(saver().on, 10000);

        // Let go before the service answered: the cookie it gives is
        // handed back at once.
        resetSaver();
        guard.setHeld(true);
        guard.setHeld(false);
        QVERIFY(settled.wait(10000));
        QTRY_COMPARE_WITH_TIMEOUT(logCount(u"Uninhibit request"_s), 2, 10000);
        QCOMPARE(logCount(u"Inhibit request app="_s), 2);
        QCOMPARE(guard.service(), ScreenSaverGuard::Service::None);
        QTRY_VERIFY_WITH_TIMEOUT(saver().on, 10000);
    }

    // No screen-saver service: the portal holds the session from going idle
    // (flag 8), and its request is closed when let go.
    void portalWhereNoScreenSaverService()
    {
        QDBusConnection serviceBus = connectBus();
        PortalStandIn portal(serviceBus);
        QVERIFY(serviceBus.registerObject(u"/org/freedesktop/portal/desktop"_s, &portal,
                                          QDBusConnection::ExportAllSlots));
        QVERIFY(serviceBus.registerService(u"org.freedesktop.portal.Desktop"_s));

        ScreenSaverGuard guard(connectBus(), nullptr);
        QSignalSpy settled(&guard, &ScreenSaverGuard::settled);
        guard.setHeld(true);
        QVERIFY(settled.wait(10000));
        QCOMPARE(guard.service(), ScreenSaverGuard::Service::Portal);
        QCOMPARE(portal.flags, QList<uint>{8});
        QCOMPARE(portal.open.size(), 1);

        guard.setHeld(false);
        QVERIFY(settled.wait(10000));
        QCOMPARE(portal.open, QStringList());
        serviceBus.unregisterService(u"org.freedesktop.portal.Desktop"_s);
    }

    // No service at all, or no bus at all: holding and letting go return at
    // once, every call is answered, and nothing is held.
    void nothingToAsk_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::newRow("a bus without services") << true;
        QTest::newRow("no bus") << false;
    }
    void nothingToAsk()
    {
        QFETCH(bool, bus);
        ScreenSaverGuard guard(bus ? connectBus() : QDBusConnection(u"none"_s), nullptr);
        QSignalSpy settled(&guard, &ScreenSaverGuard::settled);
        for (int round = 0; round < 3; ++round) {
            guard.setHeld(true);
            QVERIFY(guard.isHeld());
            guard.setHeld(false);
            guard.setHeld(true);
        }
        if (bus)
            QVERIFY(settled.wait(10000));
        QVERIFY(!guard.busy());
        QCOMPARE(guard.service(), ScreenSaverGuard::Service::None);
        guard.setHeld(false);
        QVERIFY(!guard.busy());
    }

    // A service that takes the call and never answers: holding returns at
    // once, and so does letting go and leaving.
    void aServiceThatNeverAnswers()
    {
        QDBusConnection serviceBus = connectBus();
        SilentScreenSaver silent;
        QVERIFY(serviceBus.registerObject(u"/org/freedesktop/ScreenSaver"_s, &silent, QDBusConnection::ExportAllSlots));
        QVERIFY(serviceBus.registerService(u"org.freedesktop.ScreenSaver"_s));
        auto guard = std::make_unique<ScreenSaverGuard>(connectBus(), nullptr);
        guard->setHeld(true);
        QVERIFY(guard->busy());
        QTRY_COMPARE_WITH_TIMEOUT(silent.calls, 1, 10000);
        QVERIFY(guard->busy());
        guard->setHeld(false);
        guard.reset();
        serviceBus.unregisterService(u"org.freedesktop.ScreenSaver"_s);
    }
};

QTEST_MAIN(TestScreenSaverGuard)
#include "tst_screensaverguard.moc"
