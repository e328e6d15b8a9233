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
// - With a face to follow (followFace) whose running clock hides its
//   hundredths, the running source wakes instead for the first tick that
//   changes what the faces show (about once a second) or decides something,
//   whichever comes first, and never for a frame; the ticks themselves, and
//   so the time counted, are the same.
// - A new game forgets the phase kept across stops: its first tick comes a
//   full interval after its clock starts.
#pragma once

#include "pacing.h"

#include "threadedtimer.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <optional>

class Game;
class GameFace;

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
    // The face the window shows (gameface.h); without one, a frame at a time.
    void followFace(const GameFace *face);

    void runDueTicks() override;
    void aimAt(int side, int ticks) override;

private:
    void followRunning(int side);
    void newSchedule();
    // Source n ran a tick through the game.
    void ticked(int n);
    // Tells the running clock's source when to wake: the game's decision,
    // and the face's next change while its hundredths are hidden.
    void aim();

    Game &m_game;
    TThreadedTimer *m_timer1;
    TThreadedTimer *m_timer2;
    // When the action being run arrived; forgotten when its turn of the
    // event loop ends.
    std::optional<TThreadedTimer::Clock::time_point> m_arrival;
    QTimer m_actionEnd;
    const GameFace *m_face = nullptr;
    bool m_showing = true;
    // Ticks each source has run; the game's deciding tick and the face's
    // next change in the numbering of the running side's source (0: none).
    std::int64_t m_ran[2] = {0, 0};
    int m_runningSide = 0;
    std::int64_t m_decisionAt = 0;
    std::int64_t m_changeAt = 0;
};
