// SPDX-License-Identifier: GPL-3.0-or-later
// A tick source that keeps true time: a thread of its own waits for each
// tick's due time on the monotonic clock and hands the tick to the object's
// (user-interface) thread, where OnTimer is emitted.
//
// - The k-th tick after enabling is due k x Interval after the moment of
//   enabling. A late tick shortens the next wait; ticks missed while the
//   receiving thread was busy are delivered one after another as soon as it
//   is free, so the number of ticks always matches the time that passed.
// - Ticks never overlap: the thread waits until the handler has returned
//   (including any modal dialog it opens) before it hands over the next one.
// - The schedule keeps its phase across a stop and a start: disabling
//   remembers how long ago the last tick was due (the part of the current
//   interval that has passed, and any tick that had fallen due but had not
//   been delivered yet); enabling again continues from there, so the first
//   tick comes after only the rest of that interval (at once, followed by
//   the others, for ticks still owed). Over any number of stops and starts
//   the ticks delivered match the time the source was enabled, less at most
//   the interval in progress and the ticks on their way.
// - forgetPhase() starts afresh: the next enabling waits one full interval
//   (while enabled, the next tick comes one full interval later). A new
//   source and a change of interval start afresh as well.
// - Setting Enabled to the value it already has does nothing.
// - Disabling stops the ticks; a tick that reaches the receiving thread after
//   its source was disabled (or disabled and enabled again) is dropped (the
//   time it stood for is kept, as above).
// - Destroying the source stops and joins its thread promptly, also while a
//   tick is on its way.
#pragma once

#include <QObject>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

class TThreadedTimer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)
    Q_PROPERTY(int Interval READ interval WRITE setInterval)
    Q_PROPERTY(QThread::Priority ThreadPriority READ threadPriority WRITE setThreadPriority)

public:
    explicit TThreadedTimer(QObject *parent = nullptr);
    ~TThreadedTimer() override;

    bool isEnabled() const;
    void setEnabled(bool enabled);

    // Forgets the phase kept by disabling: the next enabling waits one full
    // interval. While enabled it restarts the schedule.
    void forgetPhase();

    // The time since the last tick was due, kept by the last disabling for
    // the next enabling; zero after forgetPhase() and while enabled.
    std::chrono::nanoseconds keptPhase() const;

    // Milliseconds between ticks (default 1000). Changing it restarts the
    // schedule and forgets the phase.
    int interval() const;
    void setInterval(int milliseconds);

    QThread::Priority threadPriority() const;
    void setThreadPriority(QThread::Priority priority);

Q_SIGNALS:
    void OnTimer();

private Q_SLOTS:
    // Runs on the receiving thread for the tick handed over last.
    void deliver();

private:
    using Clock = std::chrono::steady_clock;

    void run();
    void restartScheduleLocked(Clock::duration carried = {});

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_enabled = false;
    bool m_quit = false;
    bool m_awaitingHandler = false; // a tick is on its way or in its handler
    bool m_threadWaiting = false;   // the thread waits for that handler to return
    std::uint64_t m_generation = 0; // changes whenever the schedule restarts or stops
    std::uint64_t m_handedOver = 0; // the generation of the tick on its way
    Clock::time_point m_start;
    std::int64_t m_nextTick = 1;
    std::int64_t m_delivered = 0;   // ticks emitted since m_start
    Clock::duration m_carried{};    // since the last tick was due, kept while disabled
    std::chrono::milliseconds m_interval{1000};
    QThread::Priority m_priority = QThread::NormalPriority;
    std::unique_ptr<QThread> m_thread;
};
