#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock installs like a native desktop program:
#  - the desktop entry and the AppStream metainfo validate cleanly and agree
#    with each other, with the icon name and with the binary's window class;
#  - `cmake --install` puts the binary, the desktop entry, the icons (SVG and
#    one PNG per size, each of its size) and the metainfo where freedesktop
#    desktops look for them, and nothing else;
#  - the Debian package (scripts/package.sh, built in BUILD_DIR-pkg) holds the
#    same files, its control fields are right, its dependencies name the Qt 6
#    runtime (with its serial port library, for the external buttons), the
#    fonts and the sound (libcanberra and its theme; its PulseAudio driver,
#    the Wayland plugin and the voice's speech service recommended), and apt
#    can resolve them on this machine.
#
#   scripts/checks/install.sh BUILD_DIR
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../common.sh"

dir=${1:?usage: install.sh BUILD_DIR}
# The id set in CMakeLists.txt (TAVORIN_APP_ID) names the resource files.
app_id=$(basename "$TAVORIN_ROOT"/resources/*.metainfo.xml .metainfo.xml)
desktop=$TAVORIN_ROOT/resources/$app_id.desktop
metainfo=$TAVORIN_ROOT/resources/$app_id.metainfo.xml

install_deps

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "install: $*" >&2
    exit 1
}

# --- The desktop entry and the metainfo -------------------------------------

# desktop-file-validate only fails on errors; warnings and hints are read from
# its report. The one hint we accept: the clock is listed both as a game and as
# a utility, so it appears in both menus.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed:
$report"
unexpected=$(grep -v 'contains more than one main category' <<<"$report" || true)
[ -z "$unexpected" ] || fail "desktop-file-validate reports:
$unexpected"

# --strict fails on anything above a pedantic note (the only pedantic note
# today: an application id with capital letters, as freedesktop ids have).
appstreamcli validate --no-net --strict --pedantic "$metainfo" >"$scratch/appstream.log" 2>&1 ||
    fail "appstreamcli validate:
$(cat "$scratch/appstream.log")"

desktop_key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(desktop_key Exec)" = tavorin ] || fail "the desktop entry does not start tavorin"
[ "$(desktop_key Icon)" = "$app_id" ] || fail "the desktop entry's icon is not $app_id"
# Qt's X11 window class is the application name, "tavorin".
[ "$(desktop_key StartupWMClass)" = tavorin ] || fail "the desktop entry's StartupWMClass is not tavorin"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
grep -q '<binary>tavorin</binary>' "$metainfo" || fail "the metainfo does not provide the binary tavorin"

# --- The installed tree -----------------------------------------------------

sizes=(16 32 48 64 128 256)
expected=(
    usr/bin/tavorin
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done

# png_size FILE: prints "WIDTHxHEIGHT" from the PNG header.
png_size() {
    local b
    read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# check_tree ROOT WHAT: ROOT holds exactly the expected files, each sound.
check_tree() {
    local root=$1 what=$2 actual size
    actual=$(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
    if [ "$actual" != "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" ]; then
        diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) <(echo "$actual") >&2 || true
        fail "$what: the files differ from the expected ones (< expected, > found)"
    fi
    [ -x "$root/usr/bin/tavorin" ] || fail "$what: usr/bin/tavorin is not executable"
    if readelf -d "$root/usr/bin/tavorin" | grep -Eq '\((RPATH|RUNPATH)\)'; then
        fail "$what: usr/bin/tavorin has a run path: $(readelf -d "$root/usr/bin/tavorin" | grep -E 'R(UN)?PATH')"
    fi
    for size in "${sizes[@]}"; do
        local png=$root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
        [ "$(png_size "$png")" = "${size}x$size" ] || fail "$what: $png is $(png_size "$png"), not ${size}x$size"
    done
    cmp -s "$root/usr/share/applications/$app_id.desktop" "$desktop" || fail "$what: the desktop entry differs"
    cmp -s "$root/usr/share/metainfo/$app_id.metainfo.xml" "$metainfo" || fail "$what: the metainfo differs"
    cmp -s "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" "$TAVORIN_ROOT/resources/stopwatch.svg" ||
        fail "$what: the scalable icon differs"
    # The metainfo, the desktop entry and the icons, as a software centre sees them.
    appstreamcli validate-tree --no-net --strict "$root" >"$scratch/tree.log" 2>&1 ||
        fail "$what: appstreamcli validate-tree:
$(cat "$scratch/tree.log")"
    echo "$what: ${#expected[@]} files in place"
}

DESTDIR=$scratch/install cmake --install "$dir" --prefix /usr >/dev/null
check_tree "$scratch/install" "cmake --install"

# --- The Debian package -----------------------------------------------------

deb=$("$TAVORIN_ROOT/scripts/package.sh" "$dir-pkg" 2>"$scratch/package.log") || {
    tail -n 40 "$scratch/package.log" >&2
    fail "scripts/package.sh failed"
}
dpkg -x "$deb" "$scratch/deb"
check_tree "$scratch/deb" "$(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tavorin ] || fail "the package is called $(field Package)"
[ "$(field Section)" = games ] || fail "the package's section is $(field Section)"
[ "$(field Maintainer)" = "Tavorin developers <equipo@tavorin.org>" ] || fail "the maintainer is $(field Maintainer)"
version=$(sed -n 's/^project(Tavorin VERSION \([0-9.]*\).*/\1/p' "$TAVORIN_ROOT/CMakeLists.txt")
[ "$(field Version)" = "$version" ] || fail "the package's version $(field Version) is not the project's ($version)"
release=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$release" = "$version" ] || fail "the metainfo's latest release is $release, the project's version $version"
depends=$(field Depends)
# The names alone, one a line, without versions.
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for pkg in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-dejavu-core fonts-liberation2 libc6 libstdc++6 \
    libcanberra0 sound-theme-freedesktop libqt6serialport6; do
    grep -Fqx "$pkg" <<<"$names" || fail "Depends lacks $pkg: $depends"
done
echo "Depends: $depends"
recommends=$(field Recommends)
for pkg in libcanberra-pulse qt6-wayland qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
    grep -Fqx "$pkg" <<<"$(sed 's/, */\n/g' <<<"$recommends")" || fail "Recommends lacks $pkg: $recommends"
done
echo "Recommends: $recommends"

unresolved=$(ldd "$scratch/deb/usr/bin/tavorin" | grep 'not found' || true)
[ -z "$unresolved" ] || fail "the packaged binary misses libraries:
$unresolved"
# apt resolves every dependency (nothing is installed: a simulation).
apt-get install --simulate --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 || {
    cat "$scratch/apt.log" >&2
    fail "apt cannot install $deb"
}
echo "install: $deb is sound"
