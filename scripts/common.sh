# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared set-up for the project's scripts: installs what is missing on a
# Debian or Ubuntu machine (scripts/install-deps.sh) and builds the program.
# Sourced, not run.

TAVORIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The package lists, ensure_packages and install_deps.
# shellcheck source-path=SCRIPTDIR source=install-deps.sh
source "$TAVORIN_ROOT/scripts/install-deps.sh"

# Every build compiles through ccache when it is there (install-deps.sh
# installs it): its cache stays on the machine from one run to the next, so
# a build of the same sources, in this folder or a fresh clone elsewhere,
# compiles only what changed. The cache is named here because the tests run
# with a scratch XDG_CACHE_HOME, and paths are taken relative to the clone.
TAVORIN_CMAKE_LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
    TAVORIN_CMAKE_LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
    export CCACHE_BASEDIR=$TAVORIN_ROOT CCACHE_NOHASHDIR=true
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
fi
# clang-tidy's passes (scripts/tidy.py) are kept on the machine the same way.
export TAVORIN_TIDY_CACHE=${TAVORIN_TIDY_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavorin/tidy-passed}

# build DIR [CMAKE ARGS...]: configures (once) and builds everything into
# DIR: the program, its tests and, when asked for, its benches.
build() {
    local dir=$1
    shift
    cmake -S "$TAVORIN_ROOT" -B "$dir" -G Ninja "${TAVORIN_CMAKE_LAUNCHER[@]}" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

# build_target DIR TARGET: configures DIR (once) and builds only TARGET and
# what it needs (the program alone, without the tests and benches).
build_target() {
    local dir=$1 target=$2
    cmake -S "$TAVORIN_ROOT" -B "$dir" -G Ninja "${TAVORIN_CMAKE_LAUNCHER[@]}" >/dev/null
    cmake --build "$dir" --target "$target" --parallel "$(nproc)"
}

# on_display WIDTHxHEIGHT COMMAND [ARGS...]: runs COMMAND with DISPLAY set to
# a virtual X server of its own (Xvfb on a display number it picks itself,
# local connections only, no authority file), then stops the server. The
# server does not reset when its last client leaves: a program started just
# then would find no display. What Xvfb printed is shown when it does not
# start.
on_display() {
    local size=$1 number='' log ready pid status=0
    shift
    log=$(mktemp)
    ready=$(mktemp)
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${size}x24" 3>"$ready" 2>"$log" &
    pid=$!
    for _ in $(seq 200); do
        [ -s "$ready" ] && { number=$(head -n1 "$ready"); break; }
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if [ -z "$number" ]; then
        echo "the virtual X server did not start:" >&2
        cat "$log" >&2
        kill "$pid" 2>/dev/null || true
        rm -f "$log" "$ready"
        return 1
    fi
    DISPLAY=:$number "$@" || status=$?
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -f "$log" "$ready"
    return "$status"
}

# with_accessibility_bus COMMAND [ARGS...]: runs COMMAND in a private D-Bus
# session with the accessibility (AT-SPI) bus running, as on a desktop where
# a screen reader may listen; the session and the bus leave with it, and
# their chatter on standard error is left out.
with_accessibility_bus() {
    local scratch status=0
    scratch=$(mktemp -d)
    chmod 700 "$scratch"
    env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS XDG_RUNTIME_DIR="$scratch" dbus-run-session -- bash -c '
        /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
        launcher=$!
        trap "kill $launcher 2>/dev/null || true" EXIT
        "$@"
    ' bash "$@" 2> >(grep -v -e "Failed to set fd limit" -e "Activating service" -e "Successfully activated" \
        -e "SpiRegistry daemon is running" -e "XDG_RUNTIME_DIR" >&2) || status=$?
    rm -rf "$scratch"
    return "$status"
}
