#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window of the clock opens whole, title bar included, on a screen of
# 1024x600 under a real window manager (openbox on Xvfb): tst_placement.
#
#   scripts/checks/placement.sh BUILD_DIR
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

dir=${1:?usage: placement.sh BUILD_DIR}
install_deps
export TAVORIN_TEST=$dir/tests/tst_placement
[ -x "$TAVORIN_TEST" ] || cmake --build "$dir" --target tst_placement >/dev/null
on_display 1024x600 bash -c '
    set -euo pipefail
    unset QT_QPA_PLATFORM
    openbox >/dev/null 2>&1 & wm=$!
    trap "kill $wm 2>/dev/null || true" EXIT
    sleep 0.5
    TAVORIN_WINDOW_MANAGER=openbox QT_QPA_PLATFORM=xcb "$TAVORIN_TEST"
'
echo "placement: every window opens whole at 1024x600"
