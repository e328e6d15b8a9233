// SPDX-License-Identifier: GPL-3.0-or-later
// Lets the program leave in its ordinary way when the desktop session ends
// or the user interrupts it: SIGTERM, SIGINT and SIGHUP run a function on
// the user-interface thread instead of killing the process mid-way.
#pragma once

#include <functional>

class QObject;

// Installs the signal handlers; `onSignal` runs on the thread of `context`.
void onTerminationSignal(QObject *context, std::function<void()> onSignal);
