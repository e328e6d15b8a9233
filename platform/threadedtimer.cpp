// SPDX-License-Identifier: GPL-3.0-or-later
#include "threadedtimer.h"

#include <QMetaObject>

#include <algorithm>

TThreadedTimer::TThreadedTimer(QObject *parent)
    : QObject(parent)
    , m_thread(QThread::create([this] { run(); }))
{
    m_thread->setObjectName(QStringLiteral("tick source"));
    m_thread->start(m_priority);
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &TThreadedTimer::runFrame);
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
    setEnabled(enabled, Clock::now());
}

void TThreadedTimer::setEnabled(bool enabled, Clock::time_point at)
{
    {
        std::lock_guard lock(m_mutex);
        if (!setEnabledLocked(enabled, momentLocked(at)))
            return;
    }
    m_wake.notify_all();
    armFrameSoon();
}

// False when it already was.
bool TThreadedTimer::setEnabledLocked(bool enabled, Clock::time_point now)
{
    if (m_enabled == enabled)
        return false;
    m_enabled = enabled;
    if (enabled) {
        restartScheduleLocked(m_carried, now);
        m_carried = {};
    } else {
        // Measured from the last tick delivered, not the last one due: a
        // tick on its way is dropped, but its time is not lost.
        m_carried = now - (m_start + m_delivered * m_interval);
        restartScheduleLocked({}, now);
    }
    return true;
}

TThreadedTimer::Clock::time_point TThreadedTimer::momentLocked(Clock::time_point at) const
{
    at = std::min(at, Clock::now());
    if (m_enabled)
        at = std::max(at, m_start + m_delivered * m_interval);
    return at;
}

void TThreadedTimer::handOver(TThreadedTimer *from, TThreadedTimer *to)
{
    handOver(from, to, Clock::now());
}

void TThreadedTimer::handOver(TThreadedTimer *from, TThreadedTimer *to, Clock::time_point at)
{
    {
        std::scoped_lock lock(from->m_mutex, to->m_mutex);
        const Clock::time_point moment = from->momentLocked(at);
        from->setEnabledLocked(false, moment);
        to->setEnabledLocked(true, moment);
    }
    // The threads are woken only once both clocks have changed hands.
    from->m_wake.notify_all();
    to->m_wake.notify_all();
    from->armFrameSoon();
    to->armFrameSoon();
}

void TThreadedTimer::forgetPhase()
{
    {
        std::lock_guard lock(m_mutex);
        m_carried = {};
        if (!m_enabled)
            return;
        restartScheduleLocked({}, Clock::now());
    }
    m_wake.notify_all();
    armFrameSoon();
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
        restartScheduleLocked({}, Clock::now());
    }
    m_wake.notify_all();
    armFrameSoon();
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

void TThreadedTimer::setFrameInterval(std::chrono::nanoseconds frame)
{
    {
        std::lock_guard lock(m_mutex);
        m_frame = std::max(Clock::duration{}, std::chrono::duration_cast<Clock::duration>(frame));
        ++m_plan;
    }
    m_wake.notify_all();
    armFrameSoon();
}

std::chrono::nanoseconds TThreadedTimer::frameInterval() const
{
    std::lock_guard lock(m_mutex);
    return m_frame;
}

void TThreadedTimer::setShowing(bool showing)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_showing == showing)
            return;
        m_showing = showing;
        ++m_plan;
    }
    m_wake.notify_all();
    armFrameSoon();
}

void TThreadedTimer::setTicksToDecision(std::int64_t ticks)
{
    {
        std::lock_guard lock(m_mutex);
        const std::int64_t tick = ticks > 0 ? m_delivered + std::min(ticks, std::int64_t(1) << 62) : 0;
        if (tick == m_decisionTick)
            return;
        m_decisionTick = tick;
        ++m_plan;
    }
    m_wake.notify_all();
}

TThreadedTimer::Counters TThreadedTimer::counters() const
{
    std::lock_guard lock(m_mutex);
    return m_counters;
}

// The new schedule starts `carried` before now: its first tick is due after
// only the rest of the interval. The decision keeps its distance in ticks.
void TThreadedTimer::restartScheduleLocked(Clock::duration carried, Clock::time_point now)
{
    ++m_generation;
    m_start = now - carried;
    m_lastWakeDue = m_start;
    m_decisionTick = m_decisionTick > m_delivered ? m_decisionTick - m_delivered : 0;
    m_nextTick = 1;
    m_delivered = 0;
}

// The tick whose due time the thread waits for next: the first tick not run
// nor handed over yet, or with batched delivery the decision (frames are the
// frame timer's).
std::int64_t TThreadedTimer::nextWakeLocked() const
{
    const std::int64_t first = std::max(m_nextTick, m_delivered + 1);
    if (m_frame == Clock::duration{} || m_decisionTick <= m_delivered)
        return first; // a wake per tick, or the decision unknown: every tick decides
    // A decision further than a day away wakes the thread once a day, so
    // that no due time overflows the clock.
    const std::int64_t day = std::max<std::int64_t>(1, std::chrono::hours(24) / m_interval);
    return std::max(first, std::min(m_decisionTick, first + day));
}

// The first tick due at least a frame after the latest wake's; 0 for none
// (no frames, or nothing shown, or stopped).
std::int64_t TThreadedTimer::frameTickLocked() const
{
    if (m_frame == Clock::duration{} || !m_showing || !m_enabled)
        return 0;
    const std::int64_t since = (m_lastWakeDue + m_frame - m_start).count();
    const std::int64_t interval = std::chrono::duration_cast<Clock::duration>(m_interval).count();
    return std::max(m_delivered + 1, (since + interval - 1) / interval);
}

void TThreadedTimer::armFrameSoon()
{
    // Direct on the receiving thread, queued from any other.
    QMetaObject::invokeMethod(this, [this] { armFrame(); });
}

void TThreadedTimer::armFrame()
{
    std::int64_t waitNs = -1;
    {
        std::lock_guard lock(m_mutex);
        m_frameTarget = frameTickLocked();
        m_frameGeneration = m_generation;
        if (m_frameTarget > 0) {
            const Clock::time_point due = m_start + m_frameTarget * m_interval;
            waitNs = std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(due - Clock::now()).count());
        }
    }
    if (waitNs < 0) {
        m_frameTimer.stop();
        return;
    }
    // Whole milliseconds, rounded up: a frame never comes before its tick.
    m_frameTimer.start(int((waitNs + 999999) / 1000000));
}

// The frame timer's wake: the frame's tick is due (or was run already by a
// decision's wake or a press); every due tick runs, then the next frame.
void TThreadedTimer::runFrame()
{
    bool current;
    std::int64_t target = 0;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(m_mutex);
        target = m_frameTarget;
        generation = m_frameGeneration;
        current = m_enabled && m_generation == generation && target > 0;
        if (current && m_delivered < target)
            m_counters.wakeTarget = m_counters.ticks + std::uint64_t(target - m_delivered);
    }
    if (current && runDue(true, false, Clock::now()) > 0) {
        // The next frame is one frame after this one's tick.
        std::lock_guard lock(m_mutex);
        if (m_generation == generation)
            m_lastWakeDue = m_start + target * m_interval;
    }
    armFrame();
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
        const std::uint64_t plan = m_plan;
        const std::int64_t target = nextWakeLocked();
        const Clock::time_point due = m_start + target * m_interval;
        const bool interrupted = m_wake.wait_until(lock, due, [&] {
            return m_quit || m_generation != generation || m_plan != plan;
        });
        ++m_counters.threadWakes;
        if (interrupted)
            continue;
        // The receiving thread ran it already (runDueTicks).
        if (m_delivered >= target)
            continue;

        // Ticks never overlap: while the previous wake is still on its way or
        // running its ticks, this one waits for it and then follows at once.
        if (m_awaitingHandler) {
            m_threadWaiting = true;
            m_wake.wait(lock, [this] { return m_quit || !m_awaitingHandler; });
            m_threadWaiting = false;
            continue;
        }

        m_awaitingHandler = true;
        m_handedOver = generation;
        m_nextTick = target + 1;
        m_lastWakeDue = due;
        m_counters.wakeTarget = m_counters.ticks + std::uint64_t(target - m_delivered);
        lock.unlock();
        // Queued by name: the call carries no data of ours across threads,
        // everything deliver() needs is read under the mutex.
        QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
        lock.lock();
    }
}

int TThreadedTimer::runDueTicks()
{
    return runDueTicks(Clock::now());
}

int TThreadedTimer::runDueTicks(Clock::time_point upTo)
{
    const int ran = runDue(false, false, upTo);
    if (ran > 0)
        armFrame();
    return ran;
}

// Runs the ticks due when it starts, one by one, reading the schedule afresh
// after each handler: a handler may stop the source or restart its schedule.
// Ticks that fall due meanwhile are the next wake's, so that a slow handler
// lets the receiving thread's other events in between.
int TThreadedTimer::runDue(bool wake, bool posted, Clock::time_point upTo)
{
    if (m_running)
        return 0;
    struct Running
    {
        bool &running;
        explicit Running(bool &flag) : running(flag) { running = true; }
        ~Running() { running = false; }
    } running{m_running};

    int ran = 0;
    std::unique_lock lock(m_mutex);
    if (posted && m_generation != m_handedOver)
        return 0; // handed over for a schedule since stopped or restarted
    const std::uint64_t generation = m_generation;
    const Clock::time_point now = std::min(upTo, Clock::now());
    while (m_enabled && m_generation == generation && m_start + (m_delivered + 1) * m_interval <= now) {
        ++m_delivered;
        ++m_counters.ticks;
        if (wake && ran == 0)
            ++m_counters.wakes;
        ++ran;
        lock.unlock();
        Q_EMIT OnTimer();
        lock.lock();
    }
    return ran;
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
            // Usually the thread sleeps until the next wake is due and finds
            // this one done; it is woken only when it is already waiting.
            if (threadWaiting)
                timer->m_wake.notify_all();
        }
    } done{this};
    runDue(true, true, Clock::now());
    armFrame();
}
