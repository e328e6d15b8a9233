// SPDX-License-Identifier: GPL-3.0-or-later
// The records that the clock state carries beside its 8-bit counters: the
// time control (delay mode and stages) and the low-time warning as
// configured, and the running game (move counters, delay, warning state,
// the presses kept for undo and the game's record).
//
// Contract: plain data, no rules. Every rule that reads or writes these
// records has its own home: the game's steps (steps/: a game's set-up and
// its progress in progress.h, a press in move.h, a tick in tick.h, undo.h),
// adjust.h, gamerecord.h, timecontrol.h (the stages and the check of the
// configured values) and timingmethod.h (each method's rules). All times are counted in
// hundredths of a second, which are ticks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// What a stage's seconds (or the "Usar incremento" seconds, incremento
// switched by conIncremento) do for a player who completes a move.
enum class DelayMode : std::uint8_t {
    None,        // nothing: the stage is played on its time alone
    Fischer,     // the seconds are added on every press (the clock as it always was)
    Bronstein,   // the time the move used is given back, at most the seconds
    SimpleDelay, // the clock waits the seconds before it counts down each move
    // Fischer with a cap (a stage mode only): the seconds are added on every
    // press, but never beyond the cap (TimingMethod::capMinutes).
    CappedFischer,
};

// Up to three stages. Stage 1 is played on each player's starting time; a
// player who completes its last move gets stage 2's minutes, and likewise
// from stage 2 to stage 3. The last stage lasts the rest of the game.
// What a flag fall does once the winner is announced.
enum class FlagFallAction : std::uint8_t {
    ResetClocks, // both clocks back to the configured times (the clock as it always was)
    StopClocks,  // both clocks stay as they are until a new game is set up
};

// When a Fischer increment (capped or not) is given: every completed move
// adds it in each choice; they differ only at the start of a game.
enum class IncrementStart : std::uint8_t {
    BeforeEachMove, // both clocks start with it added; the starting press adds nothing (as FIDE counts it)
    AfterEachMove,  // both clocks start without it; the starting press adds nothing
    AlsoFirstPress, // the starting press adds it to its presser (the clock as it always was)
};

struct TimeControl
{
    DelayMode delayMode = DelayMode::Fischer;
    int stageCount = 1;    // 1 = no stages: the whole game on the starting time
    int stage1Moves = 0;   // moves of stage 1 (stageCount 2 or 3)
    int stage2Moves = 0;   // moves of stage 2 (stageCount 3; with 2 it is the rest of the game)
    int stage2Minutes = 0; // added when stage 2 begins
    int stage3Minutes = 0; // added when stage 3 begins (stageCount 3)
    // When the Fischer increment of stage 1 is first given (IncrementStart).
    IncrementStart incrementStart = IncrementStart::AlsoFirstPress;
    FlagFallAction flagFall = FlagFallAction::ResetClocks;
};

// The timing methods (timingmethod.h holds their rules).
enum class Overtime : std::uint8_t { None, ByoYomi, Canadian, Hourglass, CountUp };

struct StageTiming
{
    DelayMode mode = DelayMode::None;
    int seconds = 0;
};

struct TimingMethod
{
    TimeControl stages;                       // stage count, moves and minutes
    std::array<StageTiming, 3> stageTiming{}; // the mode of stage 1, 2 and 3
    Overtime overtime = Overtime::None;
    int periods = 0;         // byo-yomi: number of periods
    int periodSeconds = 0;   // byo-yomi: seconds of each period
    int canadianMoves = 0;   // Canadian: moves to make in each period
    int canadianMinutes = 0; // Canadian: minutes of each period
    int capMinutes = 0;      // the stages of Fischer with a cap: the time an increment never goes beyond
};

// One player's clock under a timing method, in hundredths.
struct PlayerTiming
{
    int main = 0;            // main time left (count-up: time counted up)
    bool inOvertime = false; // main time is over; the periods run
    int periodsLeft = 0;     // byo-yomi: periods left, the running one included
    int periodLeft = 0;      // byo-yomi and Canadian: what is left of the running period
    int movesLeft = 0;       // Canadian: moves still to make in the (next) period
    int delayLeft = 0;       // simple delay still to wait in the current move
};

// The low-time warning threshold of each player in seconds; 0 = no warning,
// kAutomaticWarning = a tenth of the player's starting time, 10 s to 60 s.
inline constexpr int kAutomaticWarning = -1;
struct LowTimeWarning
{
    int seconds1 = kAutomaticWarning;
    int seconds2 = kAutomaticWarning;
    // The last ten seconds of main time are counted aloud, a short tick each
    // second, as those of a byo-yomi or Canadian period always are.
    bool countMainTime = false;
};

// The running game. Arrays are indexed by player number - 1.
struct GameProgress
{
    bool started = false;             // the starting press has been made
    std::array<int, 2> moves{};       // completed moves
    std::array<int, 2> moveTicks{};   // ticks the player's clock counted in its current move
    long ticksSincePress = 0;         // ticks of either clock since the last press
    std::array<int, 2> lowThreshold{}; // below this many hundredths a clock is low; 0 = never
    std::array<bool, 2> lowWarned{};  // the warning has been given for this stay below
    int wentLowSide = 0;              // the side whose last tick crossed its threshold, else 0
    int periodUsedUpSide = 0;         // the side whose last tick used up a byo-yomi period, else 0
    std::array<int, 2> recordedLeft{}; // each player's time as the record last left it (RecordRow::before)
    int fallenSide = 0;               // a flag fell and the clocks were stopped: that side, else 0
    // Each player's clock under the timing method in force (timingmethod.h):
    // its overtime, periods, moves of the period and simple delay. The time
    // it shows is the clock's counters (ClockCounters).
    std::array<PlayerTiming, 2> timing{};
};

// What a row of the game's record tells.
enum class RecordEvent : std::uint8_t {
    Move,          // a completed move
    Undo,          // a press taken back; number is the move taken back (0: the starting press)
    Adjustment,    // "Ajustar tiempos…" changed the player's time
    PeriodUsedUp,  // a byo-yomi period was used up; the next one runs
    PeriodStarted, // the overtime began, or a Canadian period started afresh
    FlagFall,      // the player's flag fell; used holds the unfinished move's ticks
    End,           // the game is over; player is the winner
};

// One row of the game's record, in hundredths. Every row adds up:
// before - used + credit + added + correction = left (count-up: before +
// used + added + correction = left, its times being times used). Each
// amount is told once, so that a column summed over a player's rows gives
// what the clock did: the used column their time used, the credit column
// their credits, the added column what the method gave (an event's own row
// holds it, the move's row the rest), the correction column the arbiter's
// adjustments. An undo's row takes its move back cell by cell (the move
// played again has its own row, with its whole time).
struct RecordRow
{
    int number = 0;  // the player's own move number, from 1
    int player = 0;  // 1 or 2
    int used = 0;    // ticks the player's clock counted during the move (the delay included); an undo: minus its move's
    int left = 0;    // the player's time after the row's event
    int credit = 0;  // increment added, Bronstein time given back, or simple delay waited
    int before = 0;  // the player's time before: at their last move's end (or the set-up)
    // What the method gave: stage minutes, a byo-yomi or Canadian period's
    // time, time gained from the opponent (hourglass).
    int added = 0;
    RecordEvent event = RecordEvent::Move;
    int correction = 0; // "Ajustar tiempos…": the change it made
};

// Whose clock runs and both clocks' counters: the part of the clock state
// (clockstate.h) that a press changes.
struct ClockCounters
{
    // Whose clock was started last: 0 = none since start-up, 1 or 2 = that player's.
    std::uint8_t turno = 0;

    // Remaining time of player 1 and 2: minutes 0..255, seconds 0..59,
    // hundredths 0..99 (the hundredths of the remaining time).
    std::uint8_t minuto1 = 0, minuto2 = 0;
    std::int8_t segundo1 = 0, segundo2 = 0;
    std::int8_t centesima1 = 0, centesima2 = 0;

    // Seconds plus increment while an increment is being added.
    std::int16_t suma1 = 0, suma2 = 0;
};

// Everything one press changed, kept so that the press can be undone: taken
// and given back whole, each part in one assignment.
struct PressSnapshot
{
    ClockCounters clocks;
    GameProgress game;
};
