// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sounds: short event sounds that the desktop plays from its
// sound theme through its sound server, so the desktop's own theme and volume
// apply. Called on the user-interface thread, with a QApplication.
//
// What a caller can rely on:
// - playSound() returns at once. Connecting to the sound server, finding the
//   event's sound in the theme and starting it happen on a thread of the
//   sound layer's own; a slow, absent or failing server never delays the
//   caller.
// - It never fails loudly: when the sound server cannot be reached or cannot
//   play the event, or the program is built without the sound server
//   (TAVORIN_SOUND_SERVER off), the event rings Qt's bell
//   (QApplication::beep()) instead, but for the click of a press, which is
//   then silent (a bell at every press would be no click). Nothing is shown,
//   thrown or logged.
// - Sounds are on at start-up; setSoundsEnabled(false) silences every event,
//   the bell fallback included, until they are turned on again.
// - Each event can be silenced on its own as well: setSoundEnabled(event,
//   false) silences that event alone (every event is on at start-up). An
//   event plays only while both it and the sounds are on.
// - Leaving the program waits for the sound server a moment at most.
// - Each event is played once per call, in the order of the calls; a burst of
//   calls while the server is busy is not queued without bound.
// - setSoundReplaced(event, true) leaves that event unsounded (something
//   else says it: the voice counts the last seconds) until it is called
//   with false; the other events play as before.
// - setSoundObserver() is for tests: the observer is told of each event
//   that playSound() plays (not of those silenced), before it is played.
#pragma once

#include <functional>

enum class SoundEvent {
    FlagFall, // a clock ran out: the desktop's bell
    LowTime,  // a clock is about to run out: a short warning
    Countdown,    // one of the last ten seconds of a period: a short tick
    PeriodUsedUp, // a byo-yomi period was used up: a sound of its own
    Press,        // a press ended a move: a short click
};

void playSound(SoundEvent event);

void setSoundsEnabled(bool enabled);
bool soundsEnabled();

void setSoundReplaced(SoundEvent event, bool replaced);
void setSoundEnabled(SoundEvent event, bool enabled);
bool soundEnabled(SoundEvent event);

using SoundObserver = std::function<void(SoundEvent)>;
// Returns the previous observer; an empty function removes it.
SoundObserver setSoundObserver(SoundObserver observer);
