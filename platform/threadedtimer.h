// SPDX-License-Identifier: GPL-3.0-or-later
// A tick source that keeps true time: a thread of its own waits for the due
// times of the ticks on the monotonic clock and wakes the object's
// (user-interface) thread, where OnTimer is emitted once for each due tick.
//
// - The k-th tick after enabling is due k x Interval after the moment of
//   enabling. A late tick shortens the next wait; ticks missed while the
//   receiving thread was busy are delivered one after another as soon as it
//   is free, so the number of ticks always matches the time that passed.
// - Ticks never overlap: the thread waits until the handler has returned
//   (including any modal dialog it opens) before it wakes the receiving
//   thread again.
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
// - A wake of the receiving thread runs every tick due at that moment, one
//   after another, each through OnTimer, in the order of the schedule; a
//   handler that disables the source (or restarts its schedule) ends the
//   run. runDueTicks() does the same at once, for a caller that must see
//   the ticks due by now (a press is charged to the hundredth): no tick is
//   run twice, none is skipped, and none runs before it is due.
//
// Batched delivery (setFrameInterval() with a non-zero frame): every tick
// keeps its due time, but the receiving thread is woken only
//   - for a frame: at the first tick due at least one frame after the tick
//     of the previous wake (so at most once per frame), while the receiver
//     shows something (setShowing(true), the default). A frame needs no
//     precision of its own: a precise timer on the receiving thread wakes
//     it, and the source's thread sleeps on;
//   - for a decision: the source's thread wakes it at the due time of the
//     tick that setTicksToDecision() named, whether showing or not.
// The decision is counted from the ticks run so far, and kept across stops
// and starts (the game's decision is so many of its ticks away, wherever
// they fall); once that tick has run, and until the next call, every tick
// is a decision, so a receiver that says nothing gets every tick at its due
// time. Without a frame (the default) every tick is a wake of its own.
// runDueTicks() and the frame timer belong to the receiving thread (the one
// the source lives in); the settings may be changed from any thread.
#pragma once

#include <QObject>
#include <QThread>
#include <QTimer>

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
    using Clock = std::chrono::steady_clock;

    explicit TThreadedTimer(QObject *parent = nullptr);
    ~TThreadedTimer() override;

    bool isEnabled() const;
    void setEnabled(bool enabled);
    // The same, as of the moment `at` (see handOver).
    void setEnabled(bool enabled, Clock::time_point at);

    // Disables `from` and enables `to` at one and the same moment (a press
    // hands the clock over): no time between the two is lost or counted
    // twice, however long the threads take to be told. Both must be other
    // sources, `from` enabled and `to` disabled (otherwise that one is left
    // as it is). The moment is `at` (when the press arrived), or now: never
    // later than now, nor earlier than the last tick `from` delivered.
    static void handOver(TThreadedTimer *from, TThreadedTimer *to);
    static void handOver(TThreadedTimer *from, TThreadedTimer *to, Clock::time_point at);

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

    // Batched delivery (see above): the length of a frame, zero for a wake
    // per tick.
    void setFrameInterval(std::chrono::nanoseconds frame);
    std::chrono::nanoseconds frameInterval() const;
    // Whether the receiver shows anything; hidden, it wakes for decisions only.
    void setShowing(bool showing);
    // The `ticks`-th tick from the last one run decides something (1: the
    // next one); 0 or less: unknown, every tick does.
    void setTicksToDecision(std::int64_t ticks);

    // On the receiving thread: runs the ticks due by now (none while a tick
    // is being run, so that ticks never overlap). Returns how many ran.
    int runDueTicks();
    // The ticks due by `upTo` (at most now) only.
    int runDueTicks(Clock::time_point upTo);

    // What the source has done since it was made, for tests and the bench.
    struct Counters
    {
        std::uint64_t ticks = 0;       // ticks run through OnTimer
        std::uint64_t wakes = 0;       // wakes of the receiving thread that ran a tick
        std::uint64_t threadWakes = 0; // times the source's own thread woke up
        // The tick (counted as `ticks`) that the latest wake was due for.
        std::uint64_t wakeTarget = 0;
    };
    Counters counters() const;

Q_SIGNALS:
    void OnTimer();

private Q_SLOTS:
    // Runs on the receiving thread for the tick handed over last.
    void deliver();

private:
    void run();
    void restartScheduleLocked(Clock::duration carried, Clock::time_point now);
    bool setEnabledLocked(bool enabled, Clock::time_point now);
    std::int64_t nextWakeLocked() const;
    std::int64_t frameTickLocked() const;
    // `wake`: counted as a wake; `posted`: the thread's, for the schedule it was handed over in.
    int runDue(bool wake, bool posted, Clock::time_point upTo);
    // `at` no later than now and no earlier than the last tick delivered.
    Clock::time_point momentLocked(Clock::time_point at) const;
    // Receiving thread: the frame timer set for the next frame's tick, or
    // stopped; armFrameSoon() from any thread.
    void armFrame();
    void armFrameSoon();
    void runFrame();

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
    Clock::duration m_frame{};          // zero: a wake per tick
    bool m_showing = true;
    std::int64_t m_decisionTick = 0;    // in the schedule's numbering; <= m_delivered: unknown
    Clock::time_point m_lastWakeDue;    // due time of the latest wake's tick
    std::uint64_t m_plan = 0;           // changes when the next wake may move
    bool m_running = false;             // ticks are being run (receiving thread only)
    Counters m_counters;
    QTimer m_frameTimer;                // receiving thread only
    std::int64_t m_frameTarget = 0;     // the tick the frame timer is set for
    std::uint64_t m_frameGeneration = 0;
    QThread::Priority m_priority = QThread::NormalPriority;
    std::unique_ptr<QThread> m_thread;
};
