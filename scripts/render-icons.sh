#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the PNG pictures in resources/ from their SVG sources.
# The PNGs are kept in the repository, so the build itself needs no SVG tools;
# run this script again after changing resources/stopwatch.svg or resources/hand.svg.
set -eu

cd "$(dirname "$0")/.."

command -v rsvg-convert >/dev/null 2>&1 || scripts/install-deps.sh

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
