// SPDX-License-Identifier: GPL-3.0-or-later
// How the players end their moves (the game's input mode, as the clock
// state's modoTeclado holds it and the set-up kept between runs stores it).
#pragma once

#include <cstdint>

enum class InputMode : std::uint8_t {
    Mouse = 0, // the move buttons
    Keys = 1,  // each player's key; the move buttons are off
    // The external buttons on a serial port; the move buttons are off, the
    // keys still work.
    ExternalButtons = 2,
};
