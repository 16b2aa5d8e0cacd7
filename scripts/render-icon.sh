#!/usr/bin/env bash
# Renders the icon's PNGs (48 and 256 pixels) from its SVG; the PNGs are
# committed, so the build and CI need no renderer. Needs rsvg-convert
# (Debian librsvg2-bin).
set -euo pipefail
icon="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/packaging/icon"
if ! command -v rsvg-convert >/dev/null; then
  echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2
  exit 1
fi
for size in 48 256; do
  rsvg-convert --width "$size" --height "$size" --output "$icon/lernwendel-$size.png" \
    "$icon/lernwendel.svg"
done
