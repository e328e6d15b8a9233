// SPDX-License-Identifier: GPL-3.0-or-later
#include "playerkeys.h"

#include <QChar>

// Decides whose key was typed by folding both characters when comparing; any n but 1 means player
// 2.
char16_t foldedKey(char16_t c)
{
    return QChar::toCaseFolded(c);
}

bool isPlayersKey(const ClockState &state, int n, char16_t typed)
{
    const char16_t key = n == 1 ? state.teclaJugador1 : state.teclaJugador2;
    return foldedKey(typed) == foldedKey(key);
}
