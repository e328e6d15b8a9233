# shellcheck shell=bash
# Shared set-up for the project's scripts: installs what is missing on a
# Debian or Ubuntu machine and builds the program. Sourced, not run.

TAVORIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages the build, the program and the checks need.
TAVORIN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    fonts-dejavu-core fonts-liberation2
    xvfb xauth x11-apps imagemagick
    # The sounds, and the checks against the real sound server and accessibility bus.
    libcanberra-dev libcanberra-pulse sound-theme-freedesktop pulseaudio pulseaudio-utils at-spi2-core dbus-x11 python3-pyatspi xdotool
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
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIR [CMAKE ARGS...]: configures (once) and builds into DIR.
build() {
    local dir=$1
    shift
    cmake -S "$TAVORIN_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
