// SPDX-License-Identifier: GPL-3.0-or-later
// The timing methods: a mode per stage (none, Fischer, Bronstein, simple
// delay) and the overtime methods (byo-yomi, Canadian byo-yomi, hourglass,
// count-up). One table of settings (TimingMethod), one plain record per
// player (PlayerTiming) and one function per event, with the same names for
// every method: onMoveStarted, onTick, onMoveCompleted, onStageReached.
// Everything is counted in ticks (hundredths of a second).
//
// Contract:
// - PlayerTiming is plain data: a snapshot for undo is one assignment.
//   startTiming sets a player up (stage 1's increment added when it is
//   given before each move, below); count-up starts at 0:00 whatever the
//   starting time, byo-yomi with all its periods, Canadian with the moves of
//   one period; a player set up (or adjusted) to 0:00 of main time with a
//   byo-yomi or Canadian overtime is in overtime at once.
// - Main time counts down one hundredth a tick. Without overtime the flag
//   falls on the tick that brings it to 0:00.00 (also the first tick of a
//   clock at 0:00). With byo-yomi or Canadian, that tick begins the overtime
//   instead: the first period starts full and the next tick is its first.
// - Byo-yomi, N periods of S seconds: a period is used up on the tick that
//   brings it to 0; the next one starts full on that same tick, and the tick
//   says so (periodUsedUp). The tick that brings the last period to 0 is the
//   flag fall. A move completed in overtime puts the period back to S
//   seconds (the periods left stay). A press is handled after the tick
//   before it, so a move made after S seconds less one hundredth keeps the
//   period and one made after S seconds is too late.
// - Canadian, M moves in T minutes: moves made in main time do not count.
//   In overtime each completed move counts; the M-th starts a new period of
//   T minutes and M moves, and what was left of the old period is lost. The
//   tick that brings a period to 0 is the flag fall.
// - Hourglass: tick by tick, the running clock counts down and the waiting
//   one counts up by the same hundredth (up to 255:59.99); the flag falls as
//   without overtime. A clock already at 0:00 gives nothing.
// - Count-up: the running clock counts up; there is no flag. The tick that
//   brings it to 255:59.99 says CountUpStopped (stop both clocks and show
//   countUpStoppedMessage); a clock at 255:59.99 stands still and says so
//   on every tick.
// - A simple delay being waited takes the tick first (Delayed), in every
//   method; a clock at 0:00 waits its delay too.
// - The stages (TimeControl: stage count, moves, minutes; its delayMode is
//   not read) and each stage's mode apply only without overtime; the
//   overtime methods are played in one stage without a stage mode, which
//   checkTimingMethod enforces. Move number m of a player is played in the
//   stage of m - 1 completed moves (stageOf) and gets that stage's credit:
//   Fischer adds the seconds (up to 255:59, the hundredths left alone),
//   Fischer with a cap adds them as Fischer does but never beyond the
//   method's cap (cappedIncrement: an increment that would go beyond it
//   brings the time to the cap; a time at or above the cap, by a stage's
//   minutes or an adjustment, is left as it is),
//   Bronstein gives back the ticks used, at most the seconds (up to
//   255:59.99), the simple delay waits the seconds when the move starts.
//   Completing a stage's last move adds the next stage's minutes
//   (onStageReached, up to 255:59, the hundredths left alone).
// - When stage 1's Fischer increment (capped or not) is first given is the
//   time control's choice (TimeControl::incrementStart), and only
//   startTiming and onMoveCompleted read it. Before each move: startTiming
//   adds it to both clocks as a completed move would (up to 255:59, or
//   up to the cap); after each move: nothing at the start. Every completed
//   move adds it in each choice.
// - Move number 0 is the press that starts the game: it adds stage 1's
//   Fischer seconds only with IncrementStart::AlsoFirstPress (the clock as
//   it always was), nothing else.
// - MoveOutcome::credit is the record's credit column: the Fischer seconds
//   added, the Bronstein ticks given back, the simple delay waited, or the
//   ticks a byo-yomi or Canadian period got back when it started afresh.
//   Stage minutes are not part of it.
#pragma once

#include "clockstate.h"
#include "fieldcheck.h"
#include "gamedata.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Overtime, DelayMode, StageTiming, TimingMethod and PlayerTiming are plain
// data in gamedata.h: the clock state carries them.

bool operator==(const PlayerTiming &a, const PlayerTiming &b);
inline bool operator!=(const PlayerTiming &a, const PlayerTiming &b) { return !(a == b); }

// Whole seconds added to a time, between 0:00 and 255:59, the hundredths
// left alone: the Fischer increment, the stage minutes.
int plusSeconds(int hundredths, int seconds);

// The Fischer increment of `seconds` with a cap of `capMinutes`: added
// whole while the time stays at or below the cap, cut to the cap where it
// would go beyond it, nothing at all to a time already at or above it.
int cappedIncrement(int hundredths, int seconds, int capMinutes);

// The classic set-up as a timing method: every stage has the delay mode
// ("Modo") and the seconds of "Usar incremento" (none when unchecked).
TimingMethod timingFromControl(const TimeControl &control, bool withIncrement, int seconds);

// Stage 1 gives a Fischer increment (capped or not, of other than 0 s, no
// overtime): the time control's IncrementStart changes the game, and its
// summary names it.
bool namesIncrementStart(const TimingMethod &method);

// The clocks of a game by `method` start with stage 1's Fischer increment
// added: it gives one (namesIncrementStart) before each move.
bool startsWithIncrement(const TimingMethod &method);

// A stage mode or an overtime method of its own: then "Usar incremento" and
// "Modo" do nothing.
bool setsItsOwnTiming(const TimingMethod &method);

// The length of one byo-yomi or Canadian period in hundredths (0 otherwise).
int periodHundredths(const TimingMethod &method);

PlayerTiming startTiming(const TimingMethod &method, int startingHundredths);

// What the player's big clock shows: the period's time in overtime, else
// the main time. The clock's counters hold it (they are what a set-up, an
// adjustment, an undo or a restored journal loaded): takeShownTime reads
// it back into the timing before an event, shownHundredths writes it out
// after.
int shownHundredths(const PlayerTiming &player);
void takeShownTime(PlayerTiming &player, int hundredths);

// ---------------------------------------------------------------------------
// Events.

// The player's move begins with `movesDone` moves completed: the simple
// delay of its stage starts.
void onMoveStarted(const TimingMethod &method, PlayerTiming &player, int movesDone);

enum class TickKind : std::uint8_t {
    Counted,        // one hundredth counted; the clock goes on
    Delayed,        // the tick went to the simple delay; the time stands
    FlagFell,       // the time has run out
    CountUpStopped, // count-up: the clock stands at 255:59.99; stop both clocks
};
struct TickOutcome
{
    TickKind kind = TickKind::Counted;
    bool periodUsedUp = false; // a byo-yomi period was used up and the next one began
};

// One tick of `running`'s clock; `waiting` is the other player (hourglass).
TickOutcome onTick(const TimingMethod &method, PlayerTiming &running, PlayerTiming &waiting);

struct MoveOutcome
{
    int credit = 0;     // the record's credit column
    int newStage = 0;   // the stage this move took the player into, 0 when none
    int stageAdded = 0; // hundredths that stage added
    bool fischer = false;  // a Fischer increment was added...
    int fischerSeconds = 0; // ...of these seconds
};

// The player completed move number `moveNumber` (0 = the starting press)
// that took `usedTicks` ticks of its clock, the delay included.
MoveOutcome onMoveCompleted(const TimingMethod &method, PlayerTiming &mover, int usedTicks, int moveNumber);

// The player reached `stage` (2 or 3): its minutes are added. Returns the
// hundredths added. onMoveCompleted calls it.
int onStageReached(const TimingMethod &method, PlayerTiming &player, int stage);

// ---------------------------------------------------------------------------
// Texts.

// The overtime line of one player: "Byo-yomi: 3 × 0:30" (periods left ×
// period), "Canadiense: 12 jugadas en 3:10" (moves left, time left of the
// period; before the overtime, a whole period), "Reloj de arena",
// "Cuenta hacia arriba"; empty without overtime.
QString overtimeText(const TimingMethod &method, const PlayerTiming &player);

// "El reloj del jugador 1 ha llegado a 255:59 y se detiene."
QString countUpStoppedMessage(int n);

// ---------------------------------------------------------------------------
// "Ajustar tiempos…": byo-yomi periods left or Canadian moves left.

struct OvertimeAdjustmentTexts
{
    QString left1, left2; // periods left (byo-yomi) or moves left in the period (Canadian)
};
struct OvertimeAdjustmentCheck
{
    bool accepted = false;
    int left1 = 0, left2 = 0; // when accepted
    int refusedPlayer = 0;    // 1 or 2 when refused
    QString message;          // "Los periodos del jugador 1 deben estar entre 1 y 5."
};

// Byo-yomi: periods 1..N; Canadian: moves 1..M; other methods have nothing
// to adjust and accept anything. Changes nothing.
OvertimeAdjustmentCheck checkOvertimeAdjustment(const TimingMethod &method, const OvertimeAdjustmentTexts &texts);

// Sets an accepted value (byo-yomi periods left, Canadian moves left). The
// running period's time is left alone.
void applyOvertimeAdjustment(const TimingMethod &method, PlayerTiming &player, int left);

// The minutes and seconds of "Ajustar tiempos…" are what the clock shows
// (shownHundredths). With byo-yomi or Canadian a player is put in a period
// or in main time (`inPeriod`; the overloads without it keep the player
// where they are). In a period they are the running period's time, 0:01 up
// to the period's length, unless they are the minutes and seconds the clock
// shows now: checkShownTime gives the refusal ("El tiempo del periodo del
// jugador 1 debe estar entre 0:01 y 0:30.") or an empty text. In main time
// they are the main time (its range is adjust.h's), and 0:00 begins the
// overtime. A player put back from a period into main time keeps the
// periods or moves left.
QString checkShownTime(const TimingMethod &method, const PlayerTiming &player, int n, int hundredths, bool inPeriod);
QString checkShownTime(const TimingMethod &method, const PlayerTiming &player, int n, int hundredths);
void applyShownTime(const TimingMethod &method, PlayerTiming &player, int hundredths, bool inPeriod);
void applyShownTime(const TimingMethod &method, PlayerTiming &player, int hundredths);

// Byo-yomi or Canadian: the methods whose players can be in a period.
bool hasPeriods(const TimingMethod &method);

// ---------------------------------------------------------------------------
// The ranges of the configuration's fields (their check: timingmethodcheck.h).

inline constexpr int kMaxPeriods = 99;
inline constexpr int kMaxPeriodSeconds = 600;
inline constexpr int kMaxStageSeconds = 49;

