#!/usr/bin/env bash
# Renders the pictures' PNGs from their SVG sources; run after changing an SVG (needs librsvg2-bin).
# The PNGs are kept in the repository so that neither the build nor the program needs an SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
render() { rsvg-convert -w "$2" -h "$2" "$1.svg" -o "$3"; }
for size in 16 24 32 48 64 128 256; do render trelvo "$size" "trelvo-$size.png"; done
render neues-spiel 40 neues-spiel-40.png
render weiter 50 weiter-50.png
render computer 140 computer-140.png
for picture in neues-spiel weiter computer; do
    render "$picture" 16 "$picture-16.png"
    render "$picture" 32 "$picture-32.png"
done
