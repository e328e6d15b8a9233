#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader can read the clocks: on a virtual X display, in a private
# D-Bus session with the accessibility (AT-SPI) bus, the real program is read
# and driven through AT-SPI only (scripts/checks/accessibility.py): the times,
# the hundredths and the names at start-up, a name and a time after an apply
# in the configuration window, a running clock's time changing, the move
# buttons found by their names, and the game's status heard at the start, at
# a pause and at its end, and never while a clock runs. Prints what a running clock costs with the
# accessibility bus active and inactive.
#
#   scripts/checks/accessibility.sh BUILD_DIR
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

dir=${1:?usage: accessibility.sh BUILD_DIR}
install_deps

export TAVORIN_BIN=$dir/windows/tavorin
export TAVORIN_CHECK=$TAVORIN_ROOT/scripts/checks/accessibility.py
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch
chmod 700 "$scratch"
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# The system python, where python3-pyatspi is installed.
on_display 1024x768 dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
    launcher=$!
    trap "kill $launcher 2>/dev/null || true" EXIT
    /usr/bin/python3 "$TAVORIN_CHECK" "$TAVORIN_BIN"
' 2>&1 | grep -v -e "Failed to set fd limit" -e "Activating service" -e "Successfully activated" \
    -e "SpiRegistry daemon is running" -e "XDG_RUNTIME_DIR"
echo "accessibility: the clocks and names are read over AT-SPI"
