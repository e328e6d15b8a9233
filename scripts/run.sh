#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts the clock.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_deps --run
build "$TAVORIN_ROOT/build"
exec "$TAVORIN_ROOT/build/windows/tavorin" "$@"
