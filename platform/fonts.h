// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Maps the windows' font families to installed free fonts of close metrics:
// "Verdana" to DejaVu Sans, "MS Sans Serif" to Liberation Sans.
void installFontSubstitutes();
