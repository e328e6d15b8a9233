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
// - Enabling restarts the schedule: the first tick comes one full interval
//   later. Setting Enabled to the value it already has does nothing.
// - Disabling stops the ticks; a tick that reaches the receiving thread after
//   its source was disabled (or disabled and enabled again) is dropped.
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

    // Milliseconds between ticks (default 1000). Changing it while enabled
    // restarts the schedule.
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
    void restartScheduleLocked();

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
    std::chrono::milliseconds m_interval{1000};
    QThread::Priority m_priority = QThread::NormalPriority;
    std::unique_ptr<QThread> m_thread;
};
