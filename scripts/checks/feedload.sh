#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The live feed under load, on the loopback only: the real program runs a
# game while 200 WebSocket viewers follow it and a client asks for the state
# every 20 ms, for 60 s (the bench's feed measure, built into BUILD_DIR).
# Fails when a viewer is refused or misses the message of a press, when no
# request is answered, when the game's counted time and the time it ran part
# by more than 200 ms (a tick lost or doubled under load) or when the
# resident memory grows by more than 4 MiB after the first 5 s. Prints the
# press-to-viewer latency, which is measured, not judged.
#
#   scripts/checks/feedload.sh BUILD_DIR [SECONDS]
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

dir=${1:?usage: feedload.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
install_deps
cmake -S "$TAVORIN_ROOT" -B "$dir" -DTAVORIN_BUILD_BENCH=ON >/dev/null
cmake --build "$dir" --target tavorin_bench >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data QT_QPA_PLATFORM=offscreen \
    timeout $((seconds + 120)) "$dir/bench/tavorin_bench" feed --seconds "$seconds" --out "$scratch/feed.json" \
    2>&1 | grep -v "XDG_RUNTIME_DIR" || status=$?
if [ ! -s "$scratch/feed.json" ]; then
    echo "feedload: the feed's run ended without figures (exit status $status)" >&2
    exit 1
fi
python3 - "$scratch/feed.json" <<'PY'
import json, sys
f = json.load(open(sys.argv[1]))
faults = []
if f["viewers"] != 200:
    faults.append(f"{f['viewers']} of 200 viewers connected")
if f["press_messages_expected"] == 0 or f["press_messages"] != f["press_messages_expected"]:
    faults.append(f"{f['press_messages']:.0f} of {f['press_messages_expected']:.0f} press messages reached the viewers")
if f["state_requests_answered"] == 0:
    faults.append("no state request answered")
if abs(f["counted_error_ms"]) > 200:
    faults.append(f"the game counted {f['counted_ms']} ms in {f['ran_ms']} ms")
if f["rss_growth_kib"] > 4096:
    faults.append(f"resident memory grew by {f['rss_growth_kib']:.0f} KiB")
for fault in faults:
    print(f"feedload: {fault}", file=sys.stderr)
sys.exit(1 if faults else 0)
PY
echo "feedload: every viewer followed every press, the game's time held"
