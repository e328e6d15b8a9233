// SPDX-License-Identifier: GPL-3.0-or-later
// The whole state of a game: both players' clocks, whose clock runs, the
// increment and the input mode. One record, held and changed by the game
// alone (game.h); the windows read it through the game.
#pragma once

#include "gamedata.h"

#include <cstdint>
#include <vector>

// Minutes and seconds a clock is set to when a game (re)starts.
struct StartingTime
{
    std::uint8_t minutos = 60;
    std::int8_t segundos = 0;
};

// The counters of one player's clock, reached through ClockState::player().
struct PlayerClock
{
    std::uint8_t &minuto;
    std::int8_t &segundo;
    std::int8_t &centesima;
    std::int16_t &suma;
    std::uint8_t &caida;
};

// The counters (turno, minuto1, segundo1, centesima1, suma1 and player 2's)
// are those of ClockCounters (gamedata.h), the part a press changes.
// The same counters, read only.
struct PlayerClockValues
{
    std::uint8_t minuto;
    std::int8_t segundo;
    std::int8_t centesima;
    std::int16_t suma;
    std::uint8_t caida;
};

struct ClockState : ClockCounters
{
    // 1 while that player's flag fall is being handled.
    std::uint8_t caida1 = 0, caida2 = 0;

    // Seconds added to the clock of a player who completes a move, when
    // conIncremento is 1.
    std::int8_t incremento = 0;
    std::uint8_t conIncremento = 0;

    // 0 = the players use the on-screen buttons, 1 = they use their keys,
    // 2 = they use the external buttons on a serial port (the on-screen
    // buttons are disabled as with the keys, and the keys still work).
    std::uint8_t modoTeclado = 0;

    // The character that ends each player's move; 0 = none assigned yet.
    // A UTF-16 code unit, so that every key of a Spanish keyboard is distinct.
    char16_t teclaJugador1 = 0, teclaJugador2 = 0;

    // The times of the last successful configuration; a flag fall falls back
    // to them when the configured texts cannot be read.
    StartingTime aplicado1, aplicado2;

    // The time control and the low-time warning, as configured.
    TimeControl control;
    LowTimeWarning warning;
    // The timing method as configured (timingmethod.h); all "none" = the clock
    // as it always was.
    TimingMethod method;

    // The game being played (see game.h), each press since its set-up for
    // undo, and its record of completed moves.
    GameProgress game;
    std::vector<PressSnapshot> presses;
    std::vector<RecordRow> record;
    // The record is that of a game that ended by a flag fall: it stays to be
    // seen and exported until the next game's first press.
    bool recordOfFinishedGame = false;
    // When the record's game started (its starting press), in milliseconds
    // since the epoch; 0 before it.
    std::int64_t recordStartedMs = 0;

    // Puts the clocks into their start-up values (60:00.00 each, no clock
    // started) and sets up a new game on them (startNewGame, progress.h,
    // where it is defined with the set-up). The settings (increment, input
    // mode, keys, time control, warning) are left alone.
    void initialise();

    // Loads player n's clock with minutes:seconds.00.
    void setTime(int n, StartingTime time);

    PlayerClock player(int n);
    PlayerClockValues player(int n) const;
};

inline constexpr int kMaxMinutes = 255;
inline constexpr int kMaxSeconds = 59;
// The most a clock holds: 255:59.99.
inline constexpr int kMaxHundredths = (kMaxMinutes * 60 + kMaxSeconds) * 100 + 99;

// Player n's time in hundredths, as the counters hold it, and setting it
// (clamped to 0..255:59.99).
int hundredthsLeft(const ClockState &state, int n);
void setHundredthsLeft(ClockState &state, int n, int hundredths);
