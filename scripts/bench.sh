#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks (Release, in build-bench) and measures the clock:
# timekeeping of a running clock, idle and with every core kept busy; the
# counted time of a game of 400 random-length presses against true time
# (also with the game's journal on) and the journal's write per press; the
# CPU time, memory and start-up time of the program while a clock runs; what
# a running clock costs on an X server against a bare 60 Hz label (with the
# hundredths shown and with "Centésimas → Nunca"); and the
# time the program takes to leave; the time from an external button's byte on
# a virtual serial port to the clocks switching; the time from a move
# button's press or a player's key to the other clock running; a press with
# the voice off and on, and F7 to its first sound; the live feed with 200
# viewers while a game runs. Prints the tables and writes the figures
# to bench/results/latest.json. Not part of the test run.
#
#   scripts/bench.sh                 60 s timekeeping runs (the default)
#   scripts/bench.sh --quick         10 s timekeeping runs, a game of 100
#                                    presses, 5 s cost runs, 3 display
#                                    rounds of 5 s, 20 leaves
#   scripts/bench.sh --long          10 minute timekeeping runs
#   scripts/bench.sh --seconds N     N s timekeeping runs
#   scripts/bench.sh --runs N        N leaves of each kind (100 by default)
#   scripts/bench.sh --rounds N      N display rounds (5 by default)
#   scripts/bench.sh --presses N     N external button presses a run (1000)
#   scripts/bench.sh --soak [HOURS]  only the soak: HOURS of game time (10 by
#                                    default) on 1 ms ticks, about HOURS x 6
#                                    minutes; figures in bench/results/soak.json
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds=60
cost_seconds=20
display_seconds=10
rounds=5
runs=100
game_presses=400
serial_presses=1000
soak=
while [ $# -gt 0 ]; do
    case $1 in
        --quick) seconds=10; cost_seconds=5; display_seconds=5; rounds=3; runs=20; game_presses=100; serial_presses=200; shift ;;
        --long) seconds=600; shift ;;
        --seconds) seconds=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --rounds) rounds=$2; shift 2 ;;
        --presses) serial_presses=$2; shift 2 ;;
        --soak)
            soak=10
            if [ $# -gt 1 ] && [[ $2 =~ ^[0-9.]+$ ]]; then soak=$2; shift; fi
            shift ;;
        -h|--help) sed -n '2,28p' "$0"; exit 0 ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done

install_deps
dir=$TAVORIN_ROOT/build-bench
build "$dir" -DCMAKE_BUILD_TYPE=Release -DTAVORIN_BUILD_BENCH=ON -DBUILD_TESTING=OFF

bench=$dir/bench/tavorin_bench
results=$TAVORIN_ROOT/bench/results
mkdir -p "$results"
export QT_QPA_PLATFORM=offscreen

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1 | tr -d '"'"\\\\")
echo "machine: $cpu, $(nproc) cores, load average $(cut -d ' ' -f 1-3 /proc/loadavg)"

if [ -n "$soak" ]; then
    "$bench" soak --hours "$soak" --interval 1 --out "$results/soak.json"
    echo
    echo "figures: $results/soak.json"
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/machine.json" <<JSON
{
    "cpu": "$cpu",
    "cores": $(nproc),
    "kernel": "$(uname -r)",
    "load_average_at_start": "$(cut -d ' ' -f 1-3 /proc/loadavg)",
    "date": "$(date -u +%Y-%m-%dT%H:%M:%SZ)",
    "commit": "$(git -C "$TAVORIN_ROOT" rev-parse --short HEAD 2>/dev/null || echo unknown)",
    "build": "Release"
}
JSON

echo
"$bench" timekeeping --seconds "$seconds" --out "$work/timekeeping_idle.json"
echo
"$bench" timekeeping --seconds "$seconds" --load "$(nproc)" --out "$work/timekeeping_loaded.json"
echo
"$bench" game --presses "$game_presses" --seed 1 --out "$work/game.json"
echo
"$bench" journal --presses "$game_presses" --out "$work/journal.json"
echo
"$bench" cost --seconds "$cost_seconds" --out "$work/cost.json"
echo
# Starts an Xvfb of its own, to read the X server's CPU time too.
"$bench" display --seconds "$display_seconds" --rounds "$rounds" --out "$work/display.json"
echo
"$bench" leaving --runs "$runs" --out "$work/leaving.json"
echo
# Starts socat for a pair of virtual serial ports of its own.
"$bench" serial --presses "$serial_presses" --out "$work/serial.json"
echo
"$bench" press --out "$work/press.json"
echo
# A private sound server and speech-dispatcher of its own, in a subshell
# that stops them (scripts/soundservers.sh).
(
    source "$TAVORIN_ROOT/scripts/soundservers.sh"
    pids=()
    scratch=$(mktemp -d)
    trap 'kill "${pids[@]}" 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT
    start_voice_servers
    "$bench" voice --out "$work/voice.json"
)
# The live feed on the loopback: 200 viewers and a stream of requests.
"$bench" feed --seconds "$seconds" --out "$work/feed.json"
# The last soak, when there is one, goes into the report too.
[ -f "$results/soak.json" ] && cp "$results/soak.json" "$work/soak.json"

"$bench" report "$work"/*.json --out "$results/latest.json"
echo
echo "figures: $results/latest.json"
