// SPDX-License-Identifier: GPL-3.0-or-later
// Paints a window at most once per frame of its screen. Its widgets may change
// as often as they like (a running clock sets its hundredths 100 times a
// second) and always hold the current values; what they show on the screen is
// painted together, once a frame, from what they hold at that moment.
//
// - A repaint the window asks for (QEvent::UpdateRequest, posted by update()
//   or sent by repaint()) within the frame in which it was last painted
//   waits for a later frame; repaints that wait are gathered and painted in
//   one go.
// - frame(), called by whatever changes the window regularly (each tick of a
//   running clock), paints what waits as soon as a new frame has begun, so a
//   running clock needs no wake-up of its own to be painted.
// - What waits with no later call to frame() is painted by a timer of the
//   pacer's own, at the latest one frame after the next frame has begun.
// - The window's exposure (shown, uncovered, resized) paints at once, as
//   always; so do grab() and render(), which do not go through the screen.
// - A frame lasts one refresh of the window's screen (1/60 s when the screen
//   does not say).
// - showing(): the window is shown, not minimised, and exposed as far as the
//   window system tells (a window it reports covered is not); a change is
//   announced by showingChanged(). A window that shows nothing needs no
//   frames: its tick sources wake it only for decisions.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

class FramePacer : public QObject
{
    Q_OBJECT

public:
    explicit FramePacer(QWidget *window);

    // Paints what waits if a new frame has begun since the last paint.
    void frame();

    // Repaints that waited since the pacer was made (for the bench).
    quint64 deferred() const { return m_deferred; }

    qint64 frameLengthNs() const;
    bool showing() const { return m_showing; }

Q_SIGNALS:
    void showingChanged(bool showing);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qint64 currentFrame() const;
    void followShowing();
    void paintWaiting();

    QWidget *m_window;
    QElapsedTimer m_clock;
    QTimer m_late;
    qint64 m_paintedFrame = -1;
    bool m_waiting = false;
    quint64 m_deferred = 0;
    bool m_showing = false;
    QObject *m_watchedHandle = nullptr;
};
