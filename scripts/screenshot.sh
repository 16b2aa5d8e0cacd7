#!/usr/bin/env bash
# Takes the screenshot of the main window that the AppStream metadata shows:
# the built program in a private X server of 1280 x 720 pixels, with a fresh
# home, in a test of the sample list "Farben" after one right answer. Needs
# ImageMagick's import (Debian imagemagick) besides the project's packages.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$top/packaging/screenshot/hauptfenster.png
command -v import >/dev/null || { echo "import is missing: apt-get install imagemagick" >&2; exit 1; }

world=$(mktemp -d)
pids=()
# The program ends before its X server.
trap 'for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done; rm -rf "$world"' EXIT
mkdir -p "$world/home/Documents/Lernwendel" "$world/config/Lernwendel/registry/HKEY_CURRENT_USER/Software"
printf '[Filenames]\r\nFilename1=Farben.dat\r\n' >"$world/home/Documents/Lernwendel/Filenames.ini"
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Lernwendel]\n"Lerntyp"=dword:00000000\n"Sounds"=dword:00000000\n' \
  >"$world/config/Lernwendel/registry/HKEY_CURRENT_USER/Software/Lernwendel.reg"

Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$world/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$world/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$world/display")
HOME=$world/home XDG_CONFIG_HOME=$world/config XDG_RUNTIME_DIR=$world QT_QPA_PLATFORM=xcb \
  "$top/build/bin/lernwendel" &
pids+=($!)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Lernwendel V')
xdotool windowfocus --sync "$window"
xdotool key --delay 300 ctrl+n
xdotool type --delay 80 red
xdotool key --delay 300 Return
xdotool type --delay 80 blu
sleep 1
import -window root "$out"
echo "$out"
