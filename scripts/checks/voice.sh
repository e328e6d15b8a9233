#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The voice is heard: against a private PulseAudio server with a null sink
# and a private speech-dispatcher with espeak-ng speaking into it (both
# started and stopped here), the real windows (tests/voicecheck.cpp)
#  - hand F7's whole state to the engine, and what reaches the null sink's
#    monitor (recorded with parec) is not silence; the time from F7 to the
#    first new stream on the server is printed;
#  - play a game of four seconds with the voice on: the last seconds are
#    counted ("tres", "dos", "uno"), the flag named, and heard;
#  - with no speech service (an address where nothing listens), and with one
#    that takes the connection and never answers, the game is played to its
#    flag fall all the same, the menu says "Voz no disponible: …" where the
#    service said no, and the program leaves on time.
#
#   scripts/checks/voice.sh BUILD_DIR
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

dir=${1:?usage: voice.sh BUILD_DIR}
program=$dir/tests/voicecheck
[ -x "$program" ] || cmake --build "$dir" --target voicecheck >/dev/null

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
    echo "voice: $*" >&2
    exit 1
}

# A private sound server and speech-dispatcher (scripts/soundservers.sh).
# shellcheck source-path=SCRIPTDIR source=../soundservers.sh
source "$TAVORIN_ROOT/scripts/soundservers.sh"
export QT_QPA_PLATFORM=offscreen
start_voice_servers || fail "the private servers did not start"

# run NAME MODE: runs the program in MODE under the server's watch; leaves
# NAME.out (the program's report) and what listen_while leaves.
run() {
    local name=$1 mode=$2
    listen_while "$name" "$program" "$mode" >"$scratch/$name.out" 2>"$scratch/$name.err" ||
        fail "$name: $(cat "$scratch/$name.out" "$scratch/$name.err")"
}

report() { sed -n "s/^$2 //p" "$scratch/$1.out"; }

# --- F7: the whole state, heard -------------------------------------------
run f7 f7
report f7 spoken | grep -q "La partida no ha empezado" || fail "F7 was not handed to the engine: $(cat "$scratch/f7.out")"
asked_us=$(($(report f7 asked-epoch-ms) * 1000))
first=$(awk -v asked="$asked_us" '$1 >= asked && /new. on sink-input/ { print $1 - asked; exit }' "$scratch/f7.events")
[ -n "$first" ] || fail "no stream reached the sound server after F7; events: $(cat "$scratch/f7.events")"
read -r peak loud < <(loudness "$scratch/f7.raw")
[ "$loud" -ge 2000 ] || fail "F7 was silent on the server (peak $peak, $loud loud samples)"
echo "voice F7: a stream $((first / 1000)) ms after F7; peak $peak, $loud loud samples"

# --- The last seconds counted, and the flag --------------------------------
run count count
[ "$(report count flag-fall)" = 1 ] || fail "count: no flag fall"
spoken=$(report count spoken | tr '\n' '|')
[ "$spoken" = "Empieza la partida|tres|dos|uno|Bandera de Jugador 1|" ] ||
    fail "count: the voice said \"$spoken\""
read -r peak loud < <(loudness "$scratch/count.raw")
[ "$loud" -ge 2000 ] || fail "the count was silent on the server (peak $peak, $loud loud samples)"
echo "voice count: \"$spoken\" heard; peak $peak, $loud loud samples"

kill "$speechd"
wait "$speechd" 2>/dev/null || true

# --- No speech service: the game is played, the menu says why, it leaves ----
# played_without NAME: the game of four seconds to its flag fall, and the
# program leaves in its own time (10 s) and a few seconds more at most.
played_without() {
    local name=$1 start took
    start=${EPOCHREALTIME/[.,]/}
    run "$name" count
    took=$(((${EPOCHREALTIME/[.,]/} - start) / 1000))
    [ "$(report "$name" flag-fall)" = 1 ] || fail "$name: no flag fall"
    [ "$took" -le 16000 ] || fail "$name: the program took $took ms to run and leave"
    echo "voice, $name: the game was played to its flag fall; run and left in $took ms; menu: $(report "$name" menu)"
}

export SPEECHD_ADDRESS=unix_socket:$scratch/nobody.sock
played_without "no service"
report "no service" unavailable | grep -q "^Voz no disponible: " || fail "no service: no message: $(cat "$scratch/no service.out")"
report "no service" menu | grep -q "^Voz no disponible: " || fail "no service: the menu does not say it"

# A socket that takes the connection and never says a word.
silent_socket "$scratch/silent.sock"
export SPEECHD_ADDRESS=unix_socket:$scratch/silent.sock
played_without "silent service"
echo "voice: heard, and the clock plays on without it"
