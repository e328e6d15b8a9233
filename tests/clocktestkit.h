// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the table tests of the clock core: setting up a
// game, running a clock for a number of ticks, pressing, and reading a
// clock's time in hundredths by the tests' own arithmetic.
#pragma once

#include "clockstate.h"
#include "progress.h"
#include "move.h"
#include "tick.h"

#include <QMetaType>

#include <iterator>
#include <vector>

namespace kit {

// A clock's time in hundredths, computed here and not by the clock.
inline int left(const ClockState &s, int n)
{
    return n == 1 ? s.minuto1 * 6000 + s.segundo1 * 100 + s.centesima1
                  : s.minuto2 * 6000 + s.segundo2 * 100 + s.centesima2;
}

// The record's moves that stand, in order: an Undo row takes its move back.
inline std::vector<RecordRow> standingMoves(const std::vector<RecordRow> &record)
{
    std::vector<RecordRow> moves;
    for (const RecordRow &row : record) {
        if (row.event == RecordEvent::Move) {
            moves.push_back(row);
        } else if (row.event == RecordEvent::Undo && row.number > 0) {
            for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
                if (m->player == row.player && m->number == row.number) {
                    moves.erase(std::next(m).base());
                    break;
                }
            }
        }
    }
    return moves;
}

// A fresh game: both clocks at the given seconds, the increment or delay on
// when `seconds` > 0, the given control, set up.
inline ClockState game(int seconds1, int seconds2, int delaySeconds, DelayMode mode, TimeControl control = {})
{
    ClockState s;
    s.initialise();
    s.setTime(1, StartingTime{std::uint8_t(seconds1 / 60), std::int8_t(seconds1 % 60)});
    s.setTime(2, StartingTime{std::uint8_t(seconds2 / 60), std::int8_t(seconds2 % 60)});
    s.incremento = std::int8_t(delaySeconds);
    s.conIncremento = delaySeconds > 0 ? 1 : 0;
    control.delayMode = mode;
    s.control = control;
    startNewGame(s);
    return s;
}

// Runs player n's clock for `ticks` ticks; returns the number of the tick on
// which the flag fell, or 0.
inline long run(ClockState &s, int n, long ticks)
{
    for (long t = 1; t <= ticks; ++t) {
        if (tick(s, n) == TickResult::FlagFell)
            return t;
    }
    return 0;
}

inline void press(ClockState &s, int n)
{
    completeMoveByButton(s, n);
}

// Timing methods with their fields set.
inline TimingMethod byoYomi(int periods, int seconds)
{
    TimingMethod m;
    m.overtime = Overtime::ByoYomi;
    m.periods = periods;
    m.periodSeconds = seconds;
    return m;
}

inline TimingMethod canadian(int moves, int minutes)
{
    TimingMethod m;
    m.overtime = Overtime::Canadian;
    m.canadianMoves = moves;
    m.canadianMinutes = minutes;
    return m;
}

inline TimingMethod only(Overtime overtime)
{
    TimingMethod m;
    m.overtime = overtime;
    return m;
}

} // namespace kit

Q_DECLARE_METATYPE(DelayMode)
