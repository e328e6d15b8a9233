#pragma once

// Sounds the desktop's default bell.
void Beep();
