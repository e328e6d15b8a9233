// SPDX-License-Identifier: GPL-3.0-or-later
#include "tickdriver.h"

#include "game.h"
#include "gameface.h"
#include "threadedtimer.h"

namespace {
TThreadedTimer *makeSource(const char *name, QObject *parent)
{
    auto *source = new TThreadedTimer(parent);
    source->setObjectName(QLatin1String(name));
    source->setInterval(10);
    source->setThreadPriority(QThread::TimeCriticalPriority);
    return source;
}
} // namespace

TickDriver::TickDriver(Game &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_timer1(makeSource("timer1", this))
    , m_timer2(makeSource("timer2", this))
{
    connect(m_timer1, &TThreadedTimer::OnTimer, this, [this] { ticked(1); });
    connect(m_timer2, &TThreadedTimer::OnTimer, this, [this] { ticked(2); });
    connect(&game, &Game::runningChanged, this, &TickDriver::followRunning);
    connect(&game, &Game::gameSetUp, this, &TickDriver::newSchedule);
    m_actionEnd.setSingleShot(true);
    m_actionEnd.setInterval(0);
    connect(&m_actionEnd, &QTimer::timeout, this, [this] { m_arrival.reset(); });
    game.setPacing(this);
}

TickDriver::~TickDriver()
{
    m_game.setPacing(nullptr);
}

void TickDriver::setFrames(bool showing, std::chrono::nanoseconds frame)
{
    m_showing = showing;
    for (TThreadedTimer *source : {m_timer1, m_timer2}) {
        source->setFrameInterval(frame);
        source->setShowing(showing);
    }
    aim();
}

void TickDriver::followFace(const GameFace *face)
{
    if (m_face)
        disconnect(m_face, nullptr, this, nullptr);
    m_face = face;
    if (m_face)
        connect(m_face, &GameFace::hundredthsShownChanged, this, &TickDriver::aim);
    aim();
}

// The tick counts as run before the game hears of it: a decision the game
// names from its handler counts from this tick.
void TickDriver::ticked(int n)
{
    ++m_ran[n - 1];
    m_game.tick(n);
    if (n == m_runningSide && m_changeAt > 0 && m_ran[n - 1] >= m_changeAt)
        aim();
}

// Before a press (or pause, undo, adjustment) acts, the ticks due by its
// arrival run: it is charged to the hundredth. The run changes hands at the
// same moment (followRunning), after the window has shown the action.
void TickDriver::runDueTicks()
{
    const TThreadedTimer::Clock::time_point arrival = TThreadedTimer::Clock::now();
    m_timer1->runDueTicks(arrival);
    m_timer2->runDueTicks(arrival);
    m_arrival = arrival;
    m_actionEnd.start();
}

void TickDriver::aimAt(int side, int ticks)
{
    m_runningSide = side;
    m_decisionAt = side != 0 && ticks > 0 ? m_ran[side - 1] + ticks : 0;
    aim();
}

// With the hundredths shown (or no face, or nothing shown) the source wakes
// once a frame and for the game's decisions, as it always has; with them
// hidden, for the decision or the face's next change, whichever is first.
void TickDriver::aim()
{
    const int side = m_runningSide;
    m_changeAt = 0;
    if (side == 0)
        return;
    const std::int64_t ran = m_ran[side - 1];
    const int change = m_face && m_showing ? m_face->ticksToNextChange(side) : 0;
    std::int64_t ticks = m_decisionAt > ran ? m_decisionAt - ran : 0;
    if (change > 0) {
        m_changeAt = ran + change;
        if (ticks == 0 || change < ticks)
            ticks = change;
    }
    source(side)->setShowing(m_showing && change == 0);
    source(side)->setTicksToDecision(ticks);
}

// Exactly the tick source of the running clock is enabled. A press hands
// the running clock over at one moment.
void TickDriver::followRunning(int side)
{
    const TThreadedTimer::Clock::time_point at = m_arrival.value_or(TThreadedTimer::Clock::now());
    m_arrival.reset();
    if (side != 0 && source(3 - side)->isEnabled() && !source(side)->isEnabled()) {
        TThreadedTimer::handOver(source(3 - side), source(side), at);
        return;
    }
    if (side != 1)
        m_timer1->setEnabled(false, at);
    if (side != 2)
        m_timer2->setEnabled(false, at);
    if (side != 0)
        source(side)->setEnabled(true, at);
}

// A new game: both sources forget the phase kept across stops, so that the
// first tick of the new game waits a full interval.
void TickDriver::newSchedule()
{
    m_timer1->forgetPhase();
    m_timer2->forgetPhase();
}
