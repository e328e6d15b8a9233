// SPDX-License-Identifier: GPL-3.0-or-later
// The external buttons' protocol: each press of a button sends one byte, the
// character '1' for player 1's button and '2' for player 2's. Every other
// byte (line ends, noise on the line, a board's start-up text) means nothing.
#pragma once

// The player whose button sent the byte: 1 or 2, or 0 for any other byte.
constexpr int buttonPlayer(char byte)
{
    return byte == '1' ? 1 : byte == '2' ? 2 : 0;
}
