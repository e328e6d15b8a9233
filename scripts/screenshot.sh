#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the built program under a virtual X display, takes a picture of one
# of its windows and asks it to leave (SIGTERM, which the program answers
# like "Salir"); it must exit by itself with status 0.
#
#   scripts/screenshot.sh [--play | --paused | --low | --flag | --flagbox |
#                          --byoyomi | --configuration | --voice] [--full]
#                         [--dark] [--reader] OUTPUT.png [BUILD_DIR]
#
# Without an option: the main window as it starts. --play: the main window
# in play (player 2 starts, player 1 moves, a clock runs). --paused: in play,
# then Ctrl+P. --flag: a game of two seconds between Luis and Ana, Luis's
# flag fallen (the message answered with Enter). --low: a game of eight
# seconds, Luis's clock running under its low-time threshold. --flagbox: the
# two-second game in full screen, Luis's flag fallen and the winner's box
# still open (the whole screen is taken). --byoyomi: the Go preset
# with byo-yomi, two seconds of main time each, Luis in his periods.
# --configuration: the configuration window, opened by "Opciones >
# Configuración" (its message answered with Enter). --voice: "Voz…", reached
# by keyboard alone ("Opciones", up to "Voz", into it, up to "Voz…").
# --full: the same state in the full-screen view (F11). --dark: on a dark
# desktop, as qt6ct gives it: its platform theme with the Fusion style and
# its "darker" colour scheme, set in a qt6ct.conf of the program's own
# configuration folder. --reader: as a screen reader's user sees it, with
# the accessibility bus running in a private D-Bus session (the status bar
# shows the last thing announced).
#
# Fails when the window never appears or the picture is blank.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

mode=start
full=no
dark=no
reader=no
while :; do
    case ${1:-} in
        --play) mode=play; shift ;;
        --paused) mode=paused; shift ;;
        --low) mode=low; shift ;;
        --flag) mode=flag; shift ;;
        --flagbox) mode=flagbox; shift ;;
        --byoyomi) mode=byoyomi; shift ;;
        --configuration) mode=configuration; shift ;;
        --voice) mode=voice; shift ;;
        --full) full=yes; shift ;;
        --dark) dark=yes; shift ;;
        --reader) reader=yes; shift ;;
        *) break ;;
    esac
done
out=${1:?usage: screenshot.sh [--play | --paused | --low | --flag | --flagbox | --byoyomi | --configuration | --voice] [--full] [--dark] [--reader] OUTPUT.png [BUILD_DIR]}
dir=${2:-$TAVORIN_ROOT/build}
install_deps

export TAVORIN_BIN=$dir/windows/tavorin TAVORIN_SHOT=$out TAVORIN_MODE=$mode TAVORIN_FULL=$full
# The program runs on folders of its own: the picture shows the clock as it
# starts for anyone, and the game it leaves in progress is no one's.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
if [ "$dark" = yes ]; then
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
    export QT_QPA_PLATFORMTHEME=qt6ct
fi
shot='
    set -euo pipefail
    unset QT_QPA_PLATFORM
    # A window manager, as on a desktop: full screen is its to grant.
    openbox >/dev/null 2>&1 & wm=$!
    trap "kill $wm 2>/dev/null || true" EXIT
    sleep 0.5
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
    # The move buttons lie 192 px below the form'"'"'s top, under a menu bar
    # of about 20 px.
    press() { xdotool mousemove --window "$id" "$1" 213 click 1; }
    # A field of the configuration window: all of it replaced by $1, then Tab.
    field() { xdotool key ctrl+a; xdotool type --delay 20 "$1"; xdotool key Tab; }
    # In the configuration window, open with its first field focused: $1
    # seconds (two without it) each for Luis and Ana, then OK.
    twoSecondGame() {
        if ! window Configuraci >/dev/null; then echo "the configuration window never appeared" >&2; kill $pid; exit 1; fi
        sleep 0.5
        field 0; field "${1:-2}"; field Luis; field 0; field "${1:-2}"; field Ana
        xdotool key space       # "OK", after the last name
        sleep 0.5
    }
    # "Opciones > Configuración", its message answered with Enter.
    openConfiguration() {
        xdotool windowfocus --sync "$id" key alt+o
        sleep 0.3
        xdotool key Return
        sleep 0.5
        xdotool key Return
    }
    case $TAVORIN_MODE in
        paused)
            press 412; sleep 1.2
            press 140; sleep 1.5
            xdotool windowfocus --sync "$id" key ctrl+p
            sleep 0.5
            ;;
        flag)
            openConfiguration
            twoSecondGame
            press 412       # Ana starts: Luis'"'"'s clock runs out
            sleep 3
            xdotool key Return  # answers "El jugador 2 ha vencido"
            sleep 0.5
            ;;
        low)
            openConfiguration
            twoSecondGame 8
            press 412       # Ana starts: Luis'"'"'s clock runs, under ten seconds
            sleep 1.5
            ;;
        flagbox)
            openConfiguration
            twoSecondGame
            xdotool windowfocus --sync "$id" key F11
            sleep 1
            # A click on Ana'"'"'s half: Luis'"'"'s clock runs out.
            xdotool mousemove 960 360 click 1
            sleep 3
            # The winner'"'"'s box, open over the view and painted.
            if ! window Tavorin >/dev/null; then echo "the box never appeared" >&2; kill $pid; exit 1; fi
            xdotool mousemove 640 700
            sleep 1.5
            ;;
        byoyomi)
            # "Opciones > Controles habituales > Go: 30 min + byo-yomi 5×30 s",
            # the tenth item; its message answered with Enter.
            xdotool windowfocus --sync "$id" key alt+o
            sleep 0.3
            xdotool key Down Down Right
            sleep 0.3
            for _ in $(seq 9); do xdotool key Down; done
            xdotool key Return
            sleep 0.5
            xdotool key Return
            twoSecondGame
            press 412; sleep 3.5
            ;;
        play)
            # The move buttons lie 192 px below the form'"'"'s top, under a
            # menu bar of about 20 px: player 2 starts, player 1 moves.
            press 412; sleep 1.2
            press 140; sleep 2.3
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
        voice)
            xdotool windowfocus --sync "$id" key alt+o
            sleep 0.3
            xdotool key Up Right    # "Voz", the last item, opened
            sleep 0.3
            xdotool key Up Return   # "Voz…", its last item
            if ! id=$(window Voz); then echo "the voice window never appeared" >&2; kill $pid; exit 1; fi
            sleep 0.5
            ;;
    esac
    if [ "$TAVORIN_FULL" = yes ]; then
        xdotool windowfocus --sync "$id" key F11
        sleep 1
    fi
    if [ "$TAVORIN_MODE" = flagbox ]; then
        # Over a full-screen window the virtual display'"'"'s own picture
        # shows the box'"'"'s inside black: the box is read from its window
        # and laid where it stands.
        box=$(xdotool search --onlyvisible --name "^Tavorin" | tail -n1)
        read -r X Y < <(xwininfo -id "$box" | awk '"'"'/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'"'"')
        xwd -id "$box" -silent | convert xwd:- "$TAVORIN_SHOT.box.png"
        xwd -root -silent | convert xwd:- "$TAVORIN_SHOT.box.png" -geometry "+$X+$Y" -composite "$TAVORIN_SHOT"
        rm -f "$TAVORIN_SHOT.box.png"
        xdotool key Return  # answers "El jugador 2 ha vencido"
        sleep 0.3
    else
        xwd -id "$id" -silent | convert xwd:- "$TAVORIN_SHOT"
    fi
    colours=$(convert "$TAVORIN_SHOT" -format "%k" info:)
    if [ "$colours" -lt 8 ]; then echo "the screenshot is blank ($colours colours)" >&2; kill $pid; exit 1; fi
    kill -TERM $pid
    for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then echo "the program did not leave" >&2; kill -KILL $pid; exit 1; fi
    status=0; wait $pid || status=$?
    if [ $status -ne 0 ]; then echo "the program left with status $status" >&2; exit 1; fi
'
if [ "$reader" = yes ]; then
    on_display 1280x720 with_accessibility_bus env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 bash -c "$shot"
else
    on_display 1280x720 bash -c "$shot"
fi
echo "screenshot: $out"
