// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the screen awake while it is held: the desktop's screen saver and
// the display's power saving are held off through every way the desktop
// offers, and let go when it is released.
//
// What a caller can rely on:
// - setHeld(true) asks the desktop's screen-saver service on the session bus
//   (org.freedesktop.ScreenSaver.Inhibit, at /org/freedesktop/ScreenSaver,
//   then at /ScreenSaver where the first path is not served); where no such
//   service answers, the desktop portal (org.freedesktop.portal.Inhibit,
//   going idle). Beside them, on an X11 display, the X server's own screen
//   saver is suspended (the screen-saver extension's Suspend), which also
//   holds off the display's power saving.
// - setHeld(false), and destroying the guard, let go of whatever was
//   obtained: UnInhibit with the cookie, Close on the portal's request,
//   the X server's suspend ended. An answer that arrives after the guard was
//   released is let go of at once.
// - Every call on the bus is asynchronous, with a time limit: no session
//   bus, no service, a service that never answers or a display that is not
//   X11 never delays or stops the caller; the guard then holds what it can,
//   possibly nothing, and says nothing.
// - Holding twice or releasing twice does nothing more; each setHeld(true)
//   asks at most once, however often it is called while held. The way that
//   answered last is asked first the next time.
// - settled() is for tests: it is emitted when no call of the guard is on
//   its way any more (every answer, or its time limit, has arrived).
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

struct xcb_connection_t;
class QDBusPendingCallWatcher;

class ScreenSaverGuard : public QObject
{
    Q_OBJECT

public:
    // The session bus, and the application's X11 display where it runs on
    // one.
    explicit ScreenSaverGuard(QObject *parent = nullptr);
    // A bus and an X connection of the caller's (the tests'); x11 may be
    // null, the bus may be disconnected. The connection outlives the guard.
    ScreenSaverGuard(const QDBusConnection &bus, xcb_connection_t *x11, QObject *parent = nullptr);
    ~ScreenSaverGuard() override;

    void setHeld(bool held);
    bool isHeld() const { return m_held; }

    // Which service holds the screen now.
    enum class Service { None, ScreenSaver, Portal };
    Service service() const { return m_service; }
    // The X server's screen saver is suspended by this guard.
    bool x11Suspended() const { return m_x11Suspended; }
    // Calls on their way.
    bool busy() const { return m_pending > 0; }

Q_SIGNALS:
    void settled();

private:
    // The ways of asking, in the order they are tried.
    enum class Step { ScreenSaverPath, ScreenSaverShortPath, Portal, Done };
    void ask(Step step);
    void answered(Step step, QDBusPendingCallWatcher *watcher);
    void letGo();
    void send(const QDBusMessage &message);
    void callDone();
    void suspendX11(bool suspend);

    QDBusConnection m_bus;
    xcb_connection_t *m_x11 = nullptr;
    bool m_x11Checked = false;
    bool m_x11Usable = false;
    bool m_x11Suspended = false;
    bool m_held = false;
    bool m_asking = false; // an Inhibit is on its way
    Step m_firstStep = Step::ScreenSaverPath;
    Service m_service = Service::None;
    QString m_screenSaverPath; // where the cookie was given
    uint m_cookie = 0;
    QString m_portalRequest; // the portal's request object
    int m_pending = 0;
};
