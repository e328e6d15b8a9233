#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A real screen reader reads the program: Orca, headless, on a virtual X
# display under openbox, in a private D-Bus session with the accessibility
# (AT-SPI) bus, hears the real program (scripts/checks/screenreader.py): it
# says the window and the focused clock at start-up, reads the other clock
# in words after a Tab ("una hora", never "60:00"), says the game's start (the status's notification), then
# nothing while the clock runs for 3 s, and a pause and its end once each.
# Prints what Orca said and when. Other checks use screenreader.py's ScreenReader to collect
# what Orca says.
#
#   scripts/checks/screenreader.sh BUILD_DIR
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

dir=${1:?usage: screenreader.sh BUILD_DIR}
install_deps

unset QT_QPA_PLATFORM
# A window manager activates the window, and Orca follows the active
# window's focus. The system python, where Orca and python3-pyatspi are.
on_display 1024x768 with_accessibility_bus bash -c '
    openbox --sm-disable >/dev/null 2>&1 &
    manager=$!
    trap "kill $manager 2>/dev/null || true" EXIT
    /usr/bin/python3 "$1" check "$2"
' bash "$TAVORIN_ROOT/scripts/checks/screenreader.py" "$dir/windows/tavorin"
echo "screenreader: Orca reads the program and hears its status, and not the running clock"
