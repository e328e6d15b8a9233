#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test headless.
#
#   scripts/test.sh                  the normal build and its tests
#   scripts/test.sh --sanitize address   also an AddressSanitizer+UBSan build
#   scripts/test.sh --sanitize thread    also a ThreadSanitizer build
#   scripts/test.sh --all            the normal build plus both sanitizer builds
#
# After the unit tests every script in scripts/checks/ runs in turn with the
# build directory as its argument (the real display, the install, fuzzing...).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

sanitizers=()
while [ $# -gt 0 ]; do
    case $1 in
        --sanitize) sanitizers+=("$2"); shift 2 ;;
        --all) sanitizers=(address thread); shift ;;
        -h|--help) sed -n '2,11p' "$0"; exit 0 ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done

install_deps
export QT_QPA_PLATFORM=offscreen
# The tests and checks keep their settings, saved controls and games in a
# folder of their own: never the user's, and nothing left behind.
xdg_scratch=$(mktemp -d)
trap 'rm -rf "$xdg_scratch"' EXIT
export XDG_CONFIG_HOME=$xdg_scratch/config XDG_DATA_HOME=$xdg_scratch/data XDG_CACHE_HOME=$xdg_scratch/cache

run_suite() {
    local dir=$1
    shift
    echo "== build $dir"
    build "$dir" "$@"
    echo "== tests $dir"
    ctest --test-dir "$dir" --output-on-failure --timeout 300
}

run_suite "$TAVORIN_ROOT/build" -DTAVORIN_WERROR=ON

for check in "$TAVORIN_ROOT"/scripts/checks/*.sh; do
    [ -e "$check" ] || continue
    echo "== check $(basename "$check" .sh)"
    bash "$check" "$TAVORIN_ROOT/build"
done

for sanitizer in "${sanitizers[@]}"; do
    case $sanitizer in
        address)
            export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
            export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
            ;;
        thread)
            # die_after_fork=0: the external-button tests start socat with
            # QProcess from a process that already has threads; the child
            # only execs socat.
            export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 die_after_fork=0 suppressions=$TAVORIN_ROOT/tests/tsan.supp"
            ;;
        *) echo "unknown sanitizer: $sanitizer" >&2; exit 2 ;;
    esac
    run_suite "$TAVORIN_ROOT/build-$sanitizer" -DCMAKE_BUILD_TYPE=Debug -DTAVORIN_SANITIZE="$sanitizer"
done
