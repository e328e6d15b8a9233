#!/bin/sh
# Renders the PNG pictures in resources/ from their SVG sources.
# The PNGs are kept in the repository, so the build itself needs no SVG tools;
# run this script again after changing resources/stopwatch.svg or resources/hand.svg.
set -eu

cd "$(dirname "$0")/.."

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "rsvg-convert not found; installing librsvg2-bin" >&2
    if [ "$(id -u)" -eq 0 ]; then
        SUDO=
    else
        SUDO=sudo
    fi
    $SUDO apt-get update
    $SUDO apt-get install -y librsvg2-bin
fi

render() { # render SVG SIZE OUTPUT
    mkdir -p "$(dirname "$3")"
    rsvg-convert --width "$2" --height "$2" --keep-aspect-ratio --format png \
        --output "$3" "$1"
    echo "$3"
}

for size in 16 32 48 64 128 256; do
    render resources/stopwatch.svg "$size" "resources/icons/$size/tavorin.png"
done

render resources/hand.svg 33 resources/hand-33.png
render resources/hand.svg 66 resources/hand-66.png
