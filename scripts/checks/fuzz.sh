#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the text-to-integer conversion for a bounded time with libFuzzer,
# AddressSanitizer and UBSan, in a clang build of its own beside BUILD_DIR.
#
#   scripts/checks/fuzz.sh BUILD_DIR
#
# TAVORIN_FUZZ_SECONDS sets the time (60 by default). The inputs found are
# kept in BUILD_DIR-fuzz/corpus; a failing input is written there as crash-*.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

dir=${1:?usage: fuzz.sh BUILD_DIR}
fuzzdir=$dir-fuzz
seconds=${TAVORIN_FUZZ_SECONDS:-60}

install_deps
cxx=$(command -v clang++ || command -v clang++-14)

cmake -S "$TAVORIN_ROOT" -B "$fuzzdir" -G Ninja "${TAVORIN_CMAKE_LAUNCHER[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
    -DTAVORIN_FUZZ=ON -DTAVORIN_WERROR=OFF >/dev/null
cmake --build "$fuzzdir" --target fuzz_strtoint --parallel "$(nproc)"

mkdir -p "$fuzzdir/corpus"
seeds=$TAVORIN_ROOT/tests/fuzz/corpus
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
echo "fuzzing StrToInt and checkConfiguration for ${seconds} s"
# New inputs go to the first directory; the seeds are only read.
"$fuzzdir/tests/fuzz/fuzz_strtoint" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=64 \
    -dict="$TAVORIN_ROOT/tests/fuzz/strtoint.dict" \
    -artifact_prefix="$fuzzdir/corpus/" -print_final_stats=1 \
    "$fuzzdir/corpus" "$seeds" 2>"$fuzzdir/fuzz.log" || {
    tail -n 40 "$fuzzdir/fuzz.log" >&2
    echo "fuzzing found a failure; see $fuzzdir/fuzz.log and the crash-* input in $fuzzdir/corpus" >&2
    exit 1
}
grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ *DONE)' "$fuzzdir/fuzz.log" || true
echo "fuzzing: no failure"
