#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The code builds without a single warning with clang too, and is clean under
# clang-tidy (.clang-tidy: bugprone-*, performance-*):
#  - a clang++ build of everything (the program, the tests, the benchmarks and
#    the fuzz target) in BUILD_DIR-clang, with -Wall -Wextra -Wpedantic -Werror;
#  - scripts/tidy.py over our own .cpp files, every warning an error.
# The g++ build in BUILD_DIR is the other compiler.
#
#   scripts/checks/warnings.sh BUILD_DIR
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

dir=${1:?usage: warnings.sh BUILD_DIR}
clangdir=$dir-clang

# clang-tidy brings python3, which runs scripts/tidy.py; libclang-rt-14-dev
# links the fuzz target.
install_deps
cxx=$(command -v clang++ || command -v clang++-14)

bench=OFF
[ -f "$TAVORIN_ROOT/bench/CMakeLists.txt" ] && bench=ON
fuzz=OFF
[ -f "$TAVORIN_ROOT/tests/fuzz/CMakeLists.txt" ] && fuzz=ON

echo "clang build with warnings as errors in $clangdir"
build "$clangdir" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Debug -DTAVORIN_WERROR=ON \
    -DBUILD_TESTING=ON -DTAVORIN_BUILD_BENCH="$bench" -DTAVORIN_FUZZ="$fuzz"

python3 "$TAVORIN_ROOT/scripts/tidy.py" "$clangdir" -j "$(nproc)"
echo "warnings: none"
