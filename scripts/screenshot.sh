#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program under a virtual X display, takes a picture of one
# of its windows and asks it to leave (SIGTERM, which the program answers
# like "Salir"); it must exit by itself with status 0.
#
#   scripts/screenshot.sh [--play | --configuration] OUTPUT.png [BUILD_DIR]
#
# Without an option: the main window as it starts. --play: the main window
# in play (player 2 starts, player 1 moves, a clock runs). --configuration:
# the configuration window, opened by "Opciones > Configuración" (its
# message answered with Enter).
#
# Fails when the window never appears or the picture is blank.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

mode=start
case ${1:-} in
    --play) mode=play; shift ;;
    --configuration) mode=configuration; shift ;;
esac
out=${1:?usage: screenshot.sh [--play | --configuration] OUTPUT.png [BUILD_DIR]}
dir=${2:-$TAVORIN_ROOT/build}
install_deps

export TAVORIN_BIN=$dir/windows/tavorin TAVORIN_SHOT=$out TAVORIN_MODE=$mode
# The program runs on folders of its own: the picture shows the clock as it
# starts for anyone, and the game it leaves in progress is no one's.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    set -euo pipefail
    unset QT_QPA_PLATFORM
    "$TAVORIN_BIN" & pid=$!
    # window NAME: the id of the first window whose name starts with NAME.
    window() {
        local id
        for _ in $(seq 100); do
            id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n1 || true)
            [ -n "$id" ] && { echo "$id"; return 0; }
            sleep 0.1
        done
        return 1
    }
    if ! id=$(window Tavorin); then echo "the main window never appeared" >&2; kill $pid; exit 1; fi
    sleep 0.5
    case $TAVORIN_MODE in
        play)
            # The move buttons lie 192 px below the form'"'"'s top, under a
            # menu bar of about 20 px: player 2 starts, player 1 moves.
            xdotool mousemove --window "$id" 412 213 click 1
            sleep 1.2
            xdotool mousemove --window "$id" 140 213 click 1
            sleep 2.3
            ;;
        configuration)
            xdotool windowfocus --sync "$id" key alt+o
            sleep 0.3
            xdotool key Return      # "Configuración", the first item
            sleep 0.5
            xdotool key Return      # answers "La partida será pausada"
            if ! id=$(window Configuraci); then echo "the configuration window never appeared" >&2; kill $pid; exit 1; fi
            sleep 0.5
            ;;
    esac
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
