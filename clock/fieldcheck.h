// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a typed number that must lie in a range, for the checks of the
// time control (timecontrol.h) and of the adjusted times (adjust.h).
//
// Contract: the text is read with StrToInt; a text that is no integer and an
// integer outside low..high both give nothing, so the caller refuses the
// field with one message that names it and its range.
#pragma once

#include <QString>

#include <optional>

std::optional<int> integerIn(const QString &text, int low, int high);
