#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, on a Debian or Ubuntu machine, the packages the project needs that
# are missing. The one list of them is here.
#
#   scripts/install-deps.sh          everything: building, running, the tests,
#                                    the checks, the icons and the package
#   scripts/install-deps.sh --run    only what building and running needs
#
# Sourced (as scripts/common.sh does), it defines the lists and
# ensure_packages without installing anything.

# Building and running the clock.
TAVORIN_PACKAGES=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n qt6-serialport-dev
    qt6-tools-dev qt6-l10n-tools
    # The live feed's server: WebSockets, and Qt Network with it.
    qt6-websockets-dev
    fonts-dejavu-core fonts-liberation2
    libcanberra-dev libcanberra-pulse sound-theme-freedesktop
    # The voice: Qt TextToSpeech on speech-dispatcher with espeak-ng (Spanish).
    # Debian's CMake package of Qt TextToSpeech asks for Qt's QML
    # integration headers, which qt6-declarative-dev holds.
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
    speech-dispatcher speech-dispatcher-espeak-ng
    # The screen kept awake: the X server's screen saver suspended.
    libxcb-screensaver0-dev
)

# The tests and checks (scripts/test.sh, scripts/checks/), the benchmarks, the
# screenshots, the icons (scripts/render-icons.sh) and the Debian package.
TAVORIN_DEV_PACKAGES=(
    xvfb xauth x11-apps x11-utils imagemagick
    clang clang-tidy libclang-rt-14-dev
    desktop-file-utils appstream
    dpkg-dev file
    librsvg2-bin
    pulseaudio pulseaudio-utils
    at-spi2-core dbus-x11 python3-pyatspi xdotool
    # A real screen reader hearing the program (scripts/checks/screenreader.sh).
    orca
    socat
    # A desktop's screen-saver service (org.freedesktop.ScreenSaver), for
    # the test of the screen kept awake.
    xssproxy
    # The live feed's overlay page in a real browser, and an independent
    # reader of the PGN the clock writes its times into.
    chromium pgn-extract
    # A window manager for the screenshots: full screen is its to grant.
    openbox
    # A dark desktop for the screenshots (screenshot.sh --dark): qt6ct's
    # platform theme and its "darker" colour scheme.
    qt6ct
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_packages PKG...: installs those of the packages that are missing.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# install_deps [--run]: the packages of the whole project, or only those for
# building and running.
install_deps() {
    case ${1:-} in
        --run) ensure_packages "${TAVORIN_PACKAGES[@]}" ;;
        "") ensure_packages "${TAVORIN_PACKAGES[@]}" "${TAVORIN_DEV_PACKAGES[@]}" ;;
        *) echo "unknown option: $1" >&2; return 2 ;;
    esac
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    case ${1:-} in
        -h|--help) sed -n '3,11p' "$0"; exit 0 ;;
    esac
    install_deps "$@"
fi
