// SPDX-License-Identifier: GPL-3.0-or-later
#include "framepacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

// Holds back a window's repaints by filtering its events: eventFilter() lets the first
// UpdateRequest of a frame through and swallows later ones, setting m_waiting. frame() or the
// m_late timer then calls paintWaiting(), whose new request passes through the same filter. Frames
// are numbered by elapsed time divided by frame length.
FramePacer::FramePacer(QWidget *window)
    : QObject(window), m_window(window)
{
    m_clock.start();
    m_late.setSingleShot(true);
    m_late.setTimerType(Qt::PreciseTimer);
    connect(&m_late, &QTimer::timeout, this, [this] {
        if (m_waiting)
            paintWaiting();
    });
    window->installEventFilter(this);
}

qint64 FramePacer::frameLengthNs() const
{
    const QScreen *screen = m_window->screen();
    const qreal rate = screen ? screen->refreshRate() : 0.0;
    return qint64(1e9 / (rate >= 1.0 ? rate : 60.0));
}

qint64 FramePacer::currentFrame() const
{
    return m_clock.nsecsElapsed() / frameLengthNs();
}

void FramePacer::frame()
{
    if (m_waiting && currentFrame() > m_paintedFrame)
        paintWaiting();
}

// sendEvent() runs the filter before it returns, and the filter clears m_waiting once a new frame
// has begun.
void FramePacer::paintWaiting()
{
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(m_window, &request);
}

void FramePacer::followShowing()
{
    // The native window may not exist before the first show, so its filter is installed here;
    // expose events go to it, not to the widget.
    QWindow *handle = m_window->windowHandle();
    if (handle && handle != m_watchedHandle) {
        handle->installEventFilter(this);
        m_watchedHandle = handle;
    }
    const bool showing = m_window->isVisible() && !m_window->isMinimized() && handle && handle->isExposed();
    if (showing == m_showing)
        return;
    m_showing = showing;
    Q_EMIT showingChanged(showing);
}

bool FramePacer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_watchedHandle && watched != m_window) {
        if (type == QEvent::Expose || type == QEvent::Hide || type == QEvent::Show)
            followShowing();
        return false;
    }
    if (watched != m_window)
        return false;
    if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange)
        followShowing();
    if (type != QEvent::UpdateRequest)
        return false;
    const qint64 now = currentFrame();
    if (now > m_paintedFrame) {
        m_paintedFrame = now;
        m_waiting = false;
        m_late.stop();
        return false; // the window paints what is dirty now
    }
    // The window will not ask again until it has painted: the repaint
    // waits here, with everything that becomes dirty meanwhile.
    ++m_deferred;
    m_waiting = true;
    // A running timer is left alone, so a stream of requests cannot push the deadline back.
    if (!m_late.isActive()) {
        const qint64 length = frameLengthNs();
        // At 60 Hz, a request at 90 ms is in frame 5: 10 ms to frame 6 plus a 16.7 ms frame gives
        // 26 whole ms; adding 1 fires at 117 ms, just inside frame 7.
        const qint64 untilNext = (now + 1) * length - m_clock.nsecsElapsed();
        m_late.start(int((untilNext + length) / 1000000) + 1);
    }
    return true;
}
