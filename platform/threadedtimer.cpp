// SPDX-License-Identifier: GPL-3.0-or-later
#include "threadedtimer.h"

#include <QMetaObject>

TThreadedTimer::TThreadedTimer(QObject *parent)
    : QObject(parent)
    , m_thread(QThread::create([this] { run(); }))
{
    m_thread->setObjectName(QStringLiteral("tick source"));
    m_thread->start(m_priority);
}

TThreadedTimer::~TThreadedTimer()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        m_enabled = false;
    }
    m_wake.notify_all();
    m_thread->wait();
    // Joined; taking the lock once more orders the thread's last steps before
    // the members go away, also for tools that cannot see QThread's own join.
    std::lock_guard lock(m_mutex);
}

bool TThreadedTimer::isEnabled() const
{
    std::lock_guard lock(m_mutex);
    return m_enabled;
}

void TThreadedTimer::setEnabled(bool enabled)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_enabled == enabled)
            return;
        m_enabled = enabled;
        if (enabled) {
            restartScheduleLocked(m_carried);
            m_carried = {};
        } else {
            // Measured from the last tick delivered, not the last one due: a
            // tick on its way is dropped, but its time is not lost.
            m_carried = Clock::now() - (m_start + m_delivered * m_interval);
            restartScheduleLocked();
        }
    }
    m_wake.notify_all();
}

void TThreadedTimer::forgetPhase()
{
    {
        std::lock_guard lock(m_mutex);
        m_carried = {};
        if (!m_enabled)
            return;
        restartScheduleLocked();
    }
    m_wake.notify_all();
}

std::chrono::nanoseconds TThreadedTimer::keptPhase() const
{
    std::lock_guard lock(m_mutex);
    return m_carried;
}

int TThreadedTimer::interval() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_interval.count());
}

void TThreadedTimer::setInterval(int milliseconds)
{
    {
        std::lock_guard lock(m_mutex);
        m_interval = std::chrono::milliseconds(qMax(1, milliseconds));
        m_carried = {};
        restartScheduleLocked();
    }
    m_wake.notify_all();
}

QThread::Priority TThreadedTimer::threadPriority() const
{
    std::lock_guard lock(m_mutex);
    return m_priority;
}

void TThreadedTimer::setThreadPriority(QThread::Priority priority)
{
    {
        std::lock_guard lock(m_mutex);
        m_priority = priority;
    }
    m_thread->setPriority(priority);
}

// The new schedule starts `carried` before now: its first tick is due after
// only the rest of the interval.
void TThreadedTimer::restartScheduleLocked(Clock::duration carried)
{
    ++m_generation;
    m_start = Clock::now() - carried;
    m_nextTick = 1;
    m_delivered = 0;
}

void TThreadedTimer::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        if (!m_enabled) {
            m_wake.wait(lock, [this] { return m_quit || m_enabled; });
            continue;
        }

        const std::uint64_t generation = m_generation;
        const Clock::time_point due = m_start + m_nextTick * m_interval;
        const bool interrupted = m_wake.wait_until(lock, due, [&] {
            return m_quit || m_generation != generation;
        });
        if (interrupted)
            continue;

        // Ticks never overlap: while the previous tick is still on its way or
        // in its handler, this one waits for it and then follows at once.
        if (m_awaitingHandler) {
            m_threadWaiting = true;
            m_wake.wait(lock, [this] { return m_quit || !m_awaitingHandler; });
            m_threadWaiting = false;
            continue;
        }

        m_awaitingHandler = true;
        m_handedOver = generation;
        ++m_nextTick;
        lock.unlock();
        // Queued by name: the call carries no data of ours across threads,
        // everything deliver() needs is read under the mutex.
        QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
        lock.lock();
    }
}

void TThreadedTimer::deliver()
{
    struct Done
    {
        TThreadedTimer *timer;
        ~Done()
        {
            bool threadWaiting;
            {
                std::lock_guard lock(timer->m_mutex);
                timer->m_awaitingHandler = false;
                threadWaiting = timer->m_threadWaiting;
            }
            // Usually the thread sleeps until the next tick is due and finds
            // this one done; it is woken only when it is already waiting.
            if (threadWaiting)
                timer->m_wake.notify_all();
        }
    } done{this};

    bool current;
    {
        std::lock_guard lock(m_mutex);
        current = m_enabled && m_generation == m_handedOver;
        if (current)
            ++m_delivered;
    }
    if (current)
        Q_EMIT OnTimer();
}
