#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the clock: a Release build without the tests,
# then cpack. Prints the path of the .deb.
#
#   scripts/package.sh [BUILD_DIR]      (build-pkg by default)
#
# Install it with:  apt install ./tavorin_<version>_<arch>.deb
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

dir=${1:-$TAVORIN_ROOT/build-pkg}

# dpkg-dev brings dpkg-shlibdeps, which fills in the library dependencies;
# file lets CPack tell the ELF files to strip and to scan for them.
install_deps >&2

# The build talks on stderr: stdout carries only the path of the package.
build "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >&2

rm -f "$dir"/tavorin_*.deb
(cd "$dir" && cpack -G DEB -C Release >cpack.log 2>&1) || {
    cat "$dir/cpack.log" >&2
    echo "cpack failed" >&2
    exit 1
}

debs=("$dir"/tavorin_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one tavorin_*.deb in $dir, found: ${debs[*]}" >&2
    exit 1
fi
echo "${debs[0]}"
