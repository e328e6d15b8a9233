#!/usr/bin/env bash
# Installs what is missing, builds and starts the clock.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_deps --run
build "$TAVORIN_ROOT/build"
exec "$TAVORIN_ROOT/build/windows/tavorin" "$@"
