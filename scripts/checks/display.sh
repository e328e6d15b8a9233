#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a real (virtual) X display: its main window appears,
# is not blank, and the program leaves cleanly when asked to.
set -euo pipefail
dir=${1:?usage: display.sh BUILD_DIR}
shot=$dir/main-window.png
"$(dirname "${BASH_SOURCE[0]}")/../screenshot.sh" "$shot" "$dir"
