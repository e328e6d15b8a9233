#pragma once

// Sounds the desktop's default bell (the flag-fall sound, see sound.h).
void Beep();
