#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and measures the clock:
# timekeeping of a running clock, idle and with every core kept busy; the
# CPU time, memory and start-up time of the program while a clock runs; and
# the time the program takes to leave. Prints the tables and writes the
# figures to bench/results/latest.json. Not part of the test run.
#
#   scripts/bench.sh                 60 s timekeeping runs (the default)
#   scripts/bench.sh --quick         10 s timekeeping runs, 5 s cost runs
#   scripts/bench.sh --long          10 minute timekeeping runs
#   scripts/bench.sh --seconds N     N s timekeeping runs
#   scripts/bench.sh --runs N        N leaves of each kind (100 by default)
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

seconds=60
cost_seconds=20
runs=100
while [ $# -gt 0 ]; do
    case $1 in
        --quick) seconds=10; cost_seconds=5; shift ;;
        --long) seconds=600; shift ;;
        --seconds) seconds=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done

ensure_packages "${TAVORIN_PACKAGES[@]}"
dir=$TAVORIN_ROOT/build-bench
build "$dir" -DCMAKE_BUILD_TYPE=Release -DTAVORIN_BUILD_BENCH=ON -DBUILD_TESTING=OFF

bench=$dir/bench/tavorin_bench
results=$TAVORIN_ROOT/bench/results
mkdir -p "$results"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1 | tr -d '"'"\\\\")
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
echo "machine: $cpu, $(nproc) cores, load average $(cut -d ' ' -f 1-3 /proc/loadavg)"

export QT_QPA_PLATFORM=offscreen
echo
"$bench" accuracy --seconds "$seconds" --out "$work/accuracy_idle.json"
echo
"$bench" accuracy --seconds "$seconds" --load "$(nproc)" --out "$work/accuracy_loaded.json"
echo
"$bench" program --seconds "$cost_seconds" --out "$work/program_offscreen.json"
# The same on a real (virtual) X display, where the window is mapped and drawn.
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb \
    "$bench" program --seconds "$cost_seconds" --out "$work/program_xcb.json"
echo
"$bench" leave --runs "$runs" --out "$work/leave.json"

"$bench" report "$work"/*.json --out "$results/latest.json"
echo
echo "figures: $results/latest.json"
