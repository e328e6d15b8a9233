#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program under a virtual X display, takes a picture of its
# main window and asks it to leave (SIGTERM, which the program answers like
# "Salir"); it must exit by itself with status 0.
#
#   scripts/screenshot.sh OUTPUT.png [BUILD_DIR]
#
# Fails when the window never appears or the picture is blank.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

out=${1:?usage: screenshot.sh OUTPUT.png [BUILD_DIR]}
dir=${2:-$TAVORIN_ROOT/build}
install_deps

export TAVORIN_BIN=$dir/windows/tavorin TAVORIN_SHOT=$out
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    unset QT_QPA_PLATFORM
    "$TAVORIN_BIN" & pid=$!
    for _ in $(seq 100); do
        id=$(xwininfo -root -tree 2>/dev/null | awk "/\"Tavorin\"/ {print \$1; exit}")
        [ -n "$id" ] && break
        sleep 0.1
    done
    if [ -z "${id:-}" ]; then echo "the main window never appeared" >&2; kill $pid; exit 1; fi
    sleep 0.5
    xwd -id "$id" -silent | convert xwd:- "$TAVORIN_SHOT"
    colours=$(convert "$TAVORIN_SHOT" -format "%k" info:)
    if [ "$colours" -lt 8 ]; then echo "the screenshot is blank ($colours colours)" >&2; kill $pid; exit 1; fi
    kill -TERM $pid
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then echo "the program did not leave" >&2; kill -KILL $pid; exit 1; fi
    status=0; wait $pid || status=$?
    if [ $status -ne 0 ]; then echo "the program left with status $status" >&2; exit 1; fi
'
echo "screenshot: $out"
