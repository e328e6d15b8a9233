#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the clock alone (the tests and benches are
# scripts/test.sh's and scripts/bench.sh's) and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_deps --run
build_target "$TAVORIN_ROOT/build" tavorin
exec "$TAVORIN_ROOT/build/windows/tavorin" "$@"
