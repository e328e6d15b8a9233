// SPDX-License-Identifier: GPL-3.0-or-later
// Whose key a typed character is.
//
// Contract:
// - A typed character is player n's key when it and the character assigned
//   to player n are the same once both are case-folded (Unicode simple case
//   folding of one UTF-16 unit): 'a', 'A' and an 'a' typed with Caps Lock
//   on are one key; 'ñ' and 'Ñ' are one key; 'n' and 'ñ' stay two.
// - Characters without case (digits, blanks, punctuation) match only
//   themselves. The character 0 (no key assigned) matches only 0.
// - The assignment keeps the character as typed; only the comparison folds.
#pragma once

#include "clockstate.h"

// The form of c that keys are compared in.
char16_t foldedKey(char16_t c);

// Whether the typed character is player n's key (n = 1 or 2).
bool isPlayersKey(const ClockState &state, int n, char16_t typed);
