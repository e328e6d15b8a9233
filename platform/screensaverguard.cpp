// SPDX-License-Identifier: GPL-3.0-or-later
#include "screensaverguard.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QVariantMap>

#if TAVORIN_X11_SCREENSAVER
#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace {
// Asks the desktop over D-Bus, and the X server where there is one, to keep the screen on while
// the guard is held. setHeld() starts ask(), whose answer arrives later in answered(); that stores
// what was granted, moves on to the next way, or gives the grant back through letGo() if the hold
// has ended. m_asking keeps a second Inhibit from starting while one is unanswered, and m_pending
// counts unanswered calls so that callDone() can emit settled(). The X side, suspendX11(), runs
// apart from this chain.
const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kScreenSaverShortPath = QStringLiteral("/ScreenSaver");
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInterface = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// The portal's flag for the session going idle.
constexpr uint kInhibitIdle = 8;
// No call waits longer for its answer.
constexpr int kCallTimeoutMs = 5000;

QString reason()
{
    return QCoreApplication::translate("ScreenSaverGuard", "Hay un reloj de ajedrez en marcha");
}

QString applicationName()
{
    const QString shown = QGuiApplication::applicationDisplayName();
    return shown.isEmpty() ? QCoreApplication::applicationName() : shown;
}

// Null when X11 support is not built in or when Qt runs on another platform than X11; suspendX11()
// then does nothing.
xcb_connection_t *applicationX11()
{
#if TAVORIN_X11_SCREENSAVER
    if (auto *app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        return app->connection();
#endif
    return nullptr;
}
} // namespace

ScreenSaverGuard::ScreenSaverGuard(QObject *parent)
    : ScreenSaverGuard(QDBusConnection::sessionBus(), applicationX11(), parent)
{
}

ScreenSaverGuard::ScreenSaverGuard(const QDBusConnection &bus, xcb_connection_t *x11, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_x11(x11)
{
}

ScreenSaverGuard::~ScreenSaverGuard()
{
    setHeld(false);
}

void ScreenSaverGuard::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    suspendX11(held);
    if (held) {
        // Held again while an Inhibit is unanswered: answered() will find m_held true and keep
        // that grant, so no second one is asked for.
        if (!m_asking && m_service == Service::None)
            ask(m_firstStep);
    } else if (!m_asking) {
        letGo(); // an Inhibit on its way is let go of when it answers
    }
}

void ScreenSaverGuard::ask(Step step)
{
    // Both ways of ending the chain clear m_asking here, so that a later setHeld(true) can ask
    // again.
    if (step == Step::Done || !m_bus.isConnected()) {
        m_asking = false;
        return;
    }
    QDBusMessage call;
    if (step == Step::Portal) {
        call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInterface,
                                              QStringLiteral("Inhibit"));
        // The argument types make up the D-Bus signature (s, u, a{sv}); the flag must stay a uint,
        // since an int would be sent as type i.
        call << QString() << kInhibitIdle << QVariantMap{{QStringLiteral("reason"), reason()}};
    } else {
        call = QDBusMessage::createMethodCall(kScreenSaverService,
                                              step == Step::ScreenSaverPath ? kScreenSaverPath : kScreenSaverShortPath,
                                              kScreenSaverInterface, QStringLiteral("Inhibit"));
        call << applicationName() << reason();
    }
    m_asking = true;
    ++m_pending;
    // At the time limit the watcher finishes with an error, so a silent service leads on to the
    // next way like a refusal.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, step](QDBusPendingCallWatcher *self) { answered(step, self); });
}

// An Inhibit answered: kept while held, let go of at once otherwise; a
// refusal tries the next way.
void ScreenSaverGuard::answered(Step step, QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    // If the hold began at Portal because that answered last time, a failure leads straight to
    // Done, and only the next hold tries the screen-saver paths again.
    if (watcher->isError()) {
        // The next hold starts again from the first way.
        m_firstStep = Step::ScreenSaverPath;
        // Released meanwhile: nothing more to ask for.
        ask(!m_held                                ? Step::Done
            : step == Step::ScreenSaverPath        ? Step::ScreenSaverShortPath
            : step == Step::ScreenSaverShortPath ? Step::Portal
                                                 : Step::Done);
        // Counted down after ask(): when that starts another call, m_pending goes 1, 2, 1, so
        // settled() is not emitted between two ways.
        callDone();
        return;
    }
    m_asking = false;
    m_firstStep = step; // the way that answered is asked first next time
    if (step == Step::Portal) {
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        m_service = Service::Portal;
        m_portalRequest = reply.value().path();
    } else {
        const QDBusPendingReply<uint> reply = *watcher;
        m_service = Service::ScreenSaver;
        m_screenSaverPath = step == Step::ScreenSaverPath ? kScreenSaverPath : kScreenSaverShortPath;
        m_cookie = reply.value();
    }
    // Released while the call was on its way: setHeld(false) left the grant to be given back here.
    if (!m_held)
        letGo();
    callDone();
}

// Forgets the grant without waiting for the service's answer, so a second call sends nothing and a
// new hold can ask at once.
void ScreenSaverGuard::letGo()
{
    if (m_service == Service::ScreenSaver) {
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, m_screenSaverPath,
                                                           kScreenSaverInterface, QStringLiteral("UnInhibit"));
        call << m_cookie;
        send(call);
    } else if (m_service == Service::Portal) {
        send(QDBusMessage::createMethodCall(kPortalService, m_portalRequest, kRequestInterface,
                                            QStringLiteral("Close")));
    }
    m_service = Service::None;
    m_cookie = 0;
    m_portalRequest.clear();
}

// A call whose answer only says it was done.
void ScreenSaverGuard::send(const QDBusMessage &message)
{
    if (!m_bus.isConnected())
        return;
    ++m_pending;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *self) {
        self->deleteLater();
        callDone();
    });
}

void ScreenSaverGuard::callDone()
{
    if (--m_pending == 0)
        Q_EMIT settled();
}

void ScreenSaverGuard::suspendX11(bool suspend)
{
#if TAVORIN_X11_SCREENSAVER
    // Keeps suspends and resumes in pairs, because the X server counts the suspends of a client.
    if (!m_x11 || suspend == m_x11Suspended)
        return;
    if (!m_x11Checked) {
        // Suspend came with version 1.1 of the extension.
        m_x11Checked = true;
        // This reply belongs to xcb's cache and must not be freed, unlike the version reply below.
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(m_x11, &xcb_screensaver_id);
        if (extension && extension->present) {
            xcb_screensaver_query_version_reply_t *version = xcb_screensaver_query_version_reply(
                m_x11, xcb_screensaver_query_version(m_x11, 1, 1), nullptr);
            // Version 1.0 is refused, 1.1 and 2.0 are accepted; a missing reply leaves the
            // extension unused.
            m_x11Usable = version
                && (version->server_major_version > 1
                    || (version->server_major_version == 1 && version->server_minor_version >= 1));
            std::free(version);
        }
    }
    if (!m_x11Usable)
        return;
    xcb_screensaver_suspend(m_x11, suspend ? 1 : 0);
    // xcb buffers its requests; without the flush the suspend could wait until something else is
    // sent.
    xcb_flush(m_x11);
    m_x11Suspended = suspend;
#else
    Q_UNUSED(suspend)
#endif
}
