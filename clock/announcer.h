// SPDX-License-Identifier: GPL-3.0-or-later
// What the clock's voice says, and when: a follower of a Game that reads its
// signals and numbers and says each thing through say(). It speaks nothing
// itself (platform/speech.h does) and the game knows nothing of it.
//
// Contract:
// - Off (Announcements::on false, the default) it says nothing of its own;
//   the phrases asked for (playerPhrase, statePhrase: F5, F6, F7) are given
//   whatever the setting.
// - A moment is reached by the ticks of the running clock only: the tick
//   that takes it from above a moment to the moment or below. A time that
//   jumps (a press's increment, a stage's minutes, an undo, an adjustment, a
//   set-up) is the new starting point and says nothing. So each moment is
//   said once as the clock passes it: never twice and never skipped across a
//   press, a pause or an undo; it is said again only when the clock passes
//   it again after time was given back. Count-up says no moments.
// - The moments: the set moments before the flag, the repeat every N minutes
//   (whole multiples, the clock's start not included) and the last seconds
//   counted ("diez", "nueve"… "uno"); one phrase per tick at most, the count
//   first, then a set moment, then the repeat. The count interrupts what is
//   being said; so does the flag.
// - Whom: a moment says the time of the player on move, or both times.
// - The rest is said as it happens, each switchable: the overtime's start
//   (byo-yomi, a Canadian period, and each Canadian period started afresh),
//   a byo-yomi period used up ("quedan dos periodos", "último periodo"), a
//   stage reached, the flag by name ("bandera de Luis"), the game's start,
//   a pause and the end of a pause.
#pragma once

#include "spokentime.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class Game;

struct Announcements
{
    enum class Whom { OnMove, Both };

    bool on = false;
    Phrasing phrasing = Phrasing::Long;
    Whom whom = Whom::OnMove;
    bool moments = true;     // the set moments and the repeat
    QList<int> momentSeconds; // before the flag, in seconds; empty: by the control
    int repeatMinutes = -1;  // -1: by the control; 0: no repeat
    bool count = true;       // the last seconds counted
    int countSeconds = 10;
    bool overtime = true;    // overtime, periods, Canadian moves
    bool stages = true;
    bool flag = true;
    bool startAndPause = true;

    bool operator==(const Announcements &other) const;
    bool operator!=(const Announcements &other) const { return !(*this == other); }
};

// The moments and the repeat for a player who starts with `startingSeconds`:
// under ten minutes (blitz) 0:45, 0:30, 0:15 and every minute; else 1:00,
// 0:45, 0:30, 0:15 and every five minutes.
struct MomentSchedule
{
    QList<int> seconds;
    int repeatMinutes = 0;
};
MomentSchedule defaultMoments(int startingSeconds);

class Announcer : public QObject
{
    Q_OBJECT

public:
    explicit Announcer(const Game &game, QObject *parent = nullptr);

    void setAnnouncements(const Announcements &announcements);
    const Announcements &announcements() const { return m_settings; }

    // F5, F6: player n's time, with its overtime: the periods or moves left
    // when in it, the overtime to come in main time.
    QString playerPhrase(int n) const;
    // F7: whose turn, both times and moves, the overtime, "en pausa" or the
    // fallen flag.
    QString statePhrase() const;

Q_SIGNALS:
    // Something to say now; `interrupt`: what is being said may be cut.
    void say(const QString &text, bool interrupt);

private:
    void clockChanged(int n);
    void runningChanged(int side);
    void runStateChanged(int state);
    void progressChanged();
    void periodUsedUp(int n);
    void flagFell(int n);
    void resetStartingPoints();
    MomentSchedule schedule(int n) const;
    QString timeOf(int n) const;
    QString momentPhrase(int n) const;
    QString overtimeWords(int n) const;
    void announce(const QString &text, bool interrupt = false);

    const Game &m_game;
    Announcements m_settings;
    std::array<int, 2> m_last{{-1, -1}};       // each clock's starting point
    std::array<bool, 2> m_inPeriod{};
    std::array<int, 2> m_movesLeft{};
    std::array<int, 2> m_moves{};
    std::array<int, 2> m_stage{{1, 1}};
    int m_runState = 0;
};
