// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sounds the desktop's default bell (the flag-fall sound, see sound.h).
void Beep();
