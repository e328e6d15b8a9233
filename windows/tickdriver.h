// SPDX-License-Identifier: GPL-3.0-or-later
// The two tick sources and the game's pacing (pacing.h): each player's
// TThreadedTimer of 10 ms, whose ticks go to Game::tick.
//
// - Exactly the source of the game's running clock is enabled; a press hands
//   the run over from one source to the other at one moment
//   (TThreadedTimer::handOver), keeping the phase of the interval.
// - runDueTicks() runs both sources' ticks due by the action's arrival, and
//   the run changes hands at that moment too: however long the window then
//   takes to show the action, the mover's clock stopped and the other's
//   started when the press arrived. aimAt() names the deciding tick to the
//   running clock's source, which wakes for it.
// - While the window shows the clocks, the sources wake once a display frame
//   (setFrames); hidden, only for the deciding ticks.
// - A new game forgets the phase kept across stops: its first tick comes a
//   full interval after its clock starts.
#pragma once

#include "pacing.h"

#include "threadedtimer.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

class Game;

class TickDriver : public QObject, public Pacing
{
    Q_OBJECT

public:
    explicit TickDriver(Game &game, QObject *parent = nullptr);
    ~TickDriver() override;

    // Player n's tick source (timer1, timer2 on the main window).
    TThreadedTimer *source(int n) const { return n == 1 ? m_timer1 : m_timer2; }

    // The window shows the clocks (a frame every `frame`) or not.
    void setFrames(bool showing, std::chrono::nanoseconds frame);

    void runDueTicks() override;
    void aimAt(int side, int ticks) override;

private:
    void followRunning(int side);
    void newSchedule();

    Game &m_game;
    TThreadedTimer *m_timer1;
    TThreadedTimer *m_timer2;
    // When the action being run arrived; forgotten when its turn of the
    // event loop ends.
    std::optional<TThreadedTimer::Clock::time_point> m_arrival;
    QTimer m_actionEnd;
};
