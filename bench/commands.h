// SPDX-License-Identifier: GPL-3.0-or-later
// The bench's commands, one file each; main.cpp parses the options.
#pragma once

#include <QString>
#include <QtGlobal>
#include <QStringList>

#include <cstdint>

// timekeeping.cpp: a clock runs for `seconds` on its real tick source, beside
// the naive design (sleep after each handler), with `load` busy processes.
int runTimekeeping(int seconds, int load, const QString &out);

// game.cpp: a game of `presses` random-length moves (seeded) through the
// real tick sources and press handlers; each player's counted time against
// the time their clock really ran, beside the same game with the schedule
// restarted at each press.
int runGame(int presses, quint32 seed, const QString &out);

// cost.cpp: the program as a child process on the current platform: time to
// show its window, CPU and memory while a clock runs, "Salir" to exit.
int runCost(int seconds, const QString &out);

// display.cpp: on an X server of the bench's own (Xvfb), a running clock
// against a bare two-digit QLabel set 60 times a second, alternated over
// `rounds` rounds of `seconds` each, program and X server CPU together; the
// clock with its hundredths shown and with "Centésimas → Nunca".
int runDisplay(int seconds, int rounds, const QString &out);

// leaving.cpp: `runs` times each, leave a running clock through "Salir" and
// through SIGTERM; times, hangs, unclean exits.
int runLeaving(int runs, const QString &out);

// soak.cpp: a clock runs through `gameHours` of game time on ticks of
// `intervalMs`; resident memory at start and end, ticks counted and lost.
int runSoak(double gameHours, int intervalMs, const QString &out);

// serial.cpp: `presses` presses of the external buttons on a pair of virtual
// serial ports (socat): from the byte written to the clocks switched; idle,
// with noise on the line and with every core busy.
int runSerial(int presses, const QString &out);

// press.cpp: `presses` presses of a move button and of a player's key: from
// the press posted to the other clock running.
int runPress(int presses, const QString &out);

// voice.cpp: `presses` presses of a move button with the voice off and on,
// and `samples` F7s to their first sound on the sound server.
int runVoice(int presses, int samples, const QString &out);

// journal.cpp: a game of `presses` presses of the clock core, the game's
// journal written after each: the main thread's part and the writer's.
int runJournal(int presses, const QString &out);

// feed.cpp: the live feed's server with `viewers` WebSocket viewers and a
// request every 20 ms for `seconds` while a game runs: press-to-viewer
// latency, the game's counted time, resident memory.
int runFeed(int seconds, int viewers, const QString &out);

// report.cpp: merges result files and checks the targets.
int runReport(const QStringList &files, const QString &out);

// child.cpp: the child process side of cost, display and leaving.
int runChild(const QString &mode, std::int64_t launchedNs, int seconds);
