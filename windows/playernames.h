// SPDX-License-Identifier: GPL-3.0-or-later
// The players' names as the windows show them: the main window's name
// labels without their surrounding blanks, "Jugador n" for a blank one.
#pragma once

#include "gamerecord.h"

class TIndex;

PlayerNames shownPlayerNames(const TIndex &window);
