# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared set-up for the project's scripts: installs what is missing on a
# Debian or Ubuntu machine (scripts/install-deps.sh) and builds the program.
# Sourced, not run.

TAVORIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The package lists, ensure_packages and install_deps.
# shellcheck source-path=SCRIPTDIR source=install-deps.sh
source "$TAVORIN_ROOT/scripts/install-deps.sh"

# build DIR [CMAKE ARGS...]: configures (once) and builds everything into
# DIR: the program, its tests and, when asked for, its benches.
build() {
    local dir=$1
    shift
    cmake -S "$TAVORIN_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}

# build_target DIR TARGET: configures DIR (once) and builds only TARGET and
# what it needs (the program alone, without the tests and benches).
build_target() {
    local dir=$1 target=$2
    cmake -S "$TAVORIN_ROOT" -B "$dir" -G Ninja >/dev/null
    cmake --build "$dir" --target "$target" --parallel "$(nproc)"
}
