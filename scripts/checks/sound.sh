#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The flag fall is heard: against a private PulseAudio server with a null sink
# (started and stopped here), the real windows bring a clock to a flag fall
# with the real Beep (tests/flagfall.cpp), and
#  - the program's playback stream appears on the server within 500 ms of the
#    flag fall (as `pactl subscribe` reports it), and what reaches the null
#    sink's monitor (recorded with parec) is not silence;
#  - with "Sonido" off, no stream appears;
#  - with no server at all, and with a server that never answers, the flag
#    fall completes at once and the program leaves on time.
# The timing is judged from the stream's appearance, the content from the
# recording (a virtual machine's monitor may deliver slower than real time).
#
#   scripts/checks/sound.sh BUILD_DIR
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

dir=${1:?usage: sound.sh BUILD_DIR}
program=$dir/tests/flagfall
[ -x "$program" ] || cmake --build "$dir" --target flagfall >/dev/null

install_deps

scratch=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "sound: $*" >&2
    exit 1
}

# A private sound server (scripts/soundservers.sh).
# shellcheck source-path=SCRIPTDIR source=../soundservers.sh
source "$TAVORIN_ROOT/scripts/soundservers.sh"
export QT_QPA_PLATFORM=offscreen
start_sound_server || fail "the private server did not start"

# run_flag_fall NAME [off]: the program brings a clock to its flag fall under
# the server's watch; leaves NAME.out (the program's report) and what
# listen_while leaves.
run_flag_fall() {
    local name=$1 sound=${2:-on}
    listen_while "$name" "$program" --sound "$sound" >"$scratch/$name.out" 2>"$scratch/$name.err" ||
        fail "$name: no flag fall: $(cat "$scratch/$name.out" "$scratch/$name.err")"
}

report() { sed -n "s/^$2 //p" "$scratch/$1.out"; }

# Microseconds from the flag fall to the first new playback stream, or nothing.
stream_after_flag_fall() {
    local fall_us
    fall_us=$(($(report "$1" flag-fall-epoch-ms) * 1000))
    awk -v fall="$fall_us" '/new. on sink-input/ { print $1 - fall; exit }' "$scratch/$1.events"
}

# --- Sounds on: a stream within 500 ms, and it is heard --------------------
run_flag_fall on
delay=$(stream_after_flag_fall on)
[ -n "$delay" ] || fail "no playback stream appeared after the flag fall; events:
$(cat "$scratch/on.events")"
[ "$delay" -le 500000 ] || fail "the playback stream appeared $((delay / 1000)) ms after the flag fall"
grep -q 'application.name = "Tavorin"' "$scratch/on.streams" 2>/dev/null ||
    echo "sound: note: the stream was gone before its properties could be read"
read -r peak loud < <(loudness "$scratch/on.raw")
[ "$loud" -ge 2000 ] || fail "the recording is silent (peak $peak, $loud loud samples)"
echo "sound on: stream $((delay / 1000)) ms after the flag fall; peak $peak, $loud loud samples; flag fall took $(report on flag-fall-delay-ms) ms"

# --- "Sonido" off: no stream -----------------------------------------------
run_flag_fall off off
! grep -q "new. on sink-input" "$scratch/off.events" || fail "a stream appeared with \"Sonido\" off"
read -r peak loud < <(loudness "$scratch/off.raw")
[ "$loud" -eq 0 ] || fail "sound reached the server with \"Sonido\" off (peak $peak)"
echo "sound off: no stream, silence"

# --- No server, or one that never answers: the flag fall completes at once --
kill "$server"
wait "$server" 2>/dev/null || true

# flag_fall_at_once NAME: the flag fall takes one tick (10 ms) plus a beep
# that waits for nothing, and the program leaves on time (it runs 2.8 s and
# waits a second at most for a sound server that holds it).
flag_fall_at_once() {
    local name=$1 start took delay
    start=${EPOCHREALTIME/[.,]/}
    "$program" >"$scratch/$name.out" 2>"$scratch/$name.err" ||
        fail "$name: no flag fall: $(cat "$scratch/$name.out" "$scratch/$name.err")"
    took=$(((${EPOCHREALTIME/[.,]/} - start) / 1000))
    delay=$(report "$name" flag-fall-delay-ms)
    [ "$delay" -le 100 ] || fail "$name: the flag fall took $delay ms"
    [ "$took" -le 8000 ] || fail "$name: the program took $took ms to run and leave"
    echo "$name: the flag fall took $delay ms; the program ran and left in $took ms"
}
flag_fall_at_once "no server"

# A socket that takes the connection and never says a word.
rm -f "$scratch/run/pulse/native"
silent_socket "$scratch/run/pulse/native"
flag_fall_at_once "silent server"
echo "sound: the flag fall is heard"
