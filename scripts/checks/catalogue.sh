#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The text catalogues in resources/translations/ are up to date with the
# sources: update_translations (lupdate over clock/, platform/ and windows/)
# leaves them as they are committed. The files are put back as they were
# either way.
#
#   scripts/checks/catalogue.sh BUILD_DIR
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

dir=${1:?usage: catalogue.sh BUILD_DIR}
catalogues=$TAVORIN_ROOT/resources/translations
kept=$(mktemp -d)
trap 'cp "$kept"/*.ts "$catalogues"/; rm -rf "$kept"' EXIT
cp "$catalogues"/*.ts "$kept"/

cmake --build "$dir" --target update_translations >/dev/null
stale=0
for ts in "$kept"/*.ts; do
    if ! diff -u "$ts" "$catalogues/$(basename "$ts")"; then
        echo "resources/translations/$(basename "$ts") is not up to date with the sources:" \
             "run 'cmake --build $dir --target update_translations' and commit it" >&2
        stale=1
    fi
done
[ "$stale" -eq 0 ] && echo "catalogues: up to date"
exit "$stale"
