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

unset QT_QPA_PLATFORM
# The system python, where python3-pyatspi is installed.
on_display 1024x768 with_accessibility_bus /usr/bin/python3 "$TAVORIN_ROOT/scripts/checks/accessibility.py" \
    "$dir/windows/tavorin"
echo "accessibility: the clocks and names are read over AT-SPI"
