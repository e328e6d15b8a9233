// SPDX-License-Identifier: GPL-3.0-or-later
#include "beep.h"

#include "sound.h"

// Forwards to playSound() with the flag-fall event, keeping no state.
void Beep()
{
    playSound(SoundEvent::FlagFall);
}
