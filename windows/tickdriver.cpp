// SPDX-License-Identifier: GPL-3.0-or-later
#include "tickdriver.h"

#include "game.h"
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
    connect(m_timer1, &TThreadedTimer::OnTimer, this, [this] { m_game.tick(1); });
    connect(m_timer2, &TThreadedTimer::OnTimer, this, [this] { m_game.tick(2); });
    connect(&game, &Game::runningChanged, this, &TickDriver::followRunning);
    connect(&game, &Game::gameSetUp, this, &TickDriver::newSchedule);
    game.setPacing(this);
}

TickDriver::~TickDriver()
{
    m_game.setPacing(nullptr);
}

void TickDriver::setFrames(bool showing, std::chrono::nanoseconds frame)
{
    for (TThreadedTimer *source : {m_timer1, m_timer2}) {
        source->setFrameInterval(frame);
        source->setShowing(showing);
    }
}

// Before a press (or pause, undo, adjustment) acts, the ticks due by its
// arrival run: it is charged to the hundredth.
void TickDriver::runDueTicks()
{
    m_timer1->runDueTicks();
    m_timer2->runDueTicks();
}

void TickDriver::aimAt(int side, int ticks)
{
    if (side != 0)
        source(side)->setTicksToDecision(ticks);
}

// Exactly the tick source of the running clock is enabled. A press hands
// the running clock over at one moment.
void TickDriver::followRunning(int side)
{
    if (side != 0 && source(3 - side)->isEnabled() && !source(side)->isEnabled()) {
        TThreadedTimer::handOver(source(3 - side), source(side));
        return;
    }
    if (side != 1)
        m_timer1->setEnabled(false);
    if (side != 2)
        m_timer2->setEnabled(false);
    if (side != 0)
        source(side)->setEnabled(true);
}

// A new game: both sources forget the phase kept across stops, so that the
// first tick of the new game waits a full interval.
void TickDriver::newSchedule()
{
    m_timer1->forgetPhase();
    m_timer2->forgetPhase();
}
