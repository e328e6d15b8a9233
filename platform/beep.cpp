#include "beep.h"

#include "sound.h"

void Beep()
{
    playSound(SoundEvent::FlagFall);
}
