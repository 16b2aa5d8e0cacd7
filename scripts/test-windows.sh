#!/usr/bin/env bash
# The Windows side: cross-builds the Qt-free Windows code and its tests with
# mingw-w64 into build/win, then runs them under Wine on a private X display,
# in a fresh Wine prefix and home inside that folder. Prints the time of each
# step. Fails with a message, never skips, when the tools or Wine are missing.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
win="$top/build/win"

for tool in x86_64-w64-mingw32-g++-posix wine wineserver xvfb-run; do
  if ! command -v "$tool" >/dev/null; then
    echo "test-windows: '$tool' is missing (see scripts/packages.txt); the Windows tests cannot run." >&2
    exit 1
  fi
done

step_start=$SECONDS
step() { echo "test-windows: $1 took $((SECONDS - step_start)) s"; step_start=$SECONDS; }

cmake -S "$top/tests/win" -B "$win" \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$win" -j2
step "cross build"

rm -rf "$win/wine-prefix" "$win/wine-home"
mkdir -p "$win/wine-prefix" "$win/wine-home"
export WINEPREFIX="$win/wine-prefix" HOME="$win/wine-home"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# One X server and one wineserver for all tests; each Wine process then starts
# in a fraction of a second.
xvfb-run -a bash -c '
  set -euo pipefail
  wineserver -p
  trap "wineserver -k 2>/dev/null || true; wineserver -w" EXIT
  start=$SECONDS
  if ! wineboot -i >/dev/null 2>&1; then
    echo "test-windows: Wine could not make its prefix in $WINEPREFIX; the Windows tests cannot run." >&2
    exit 1
  fi
  echo "test-windows: Wine prefix took $((SECONDS - start)) s"
  start=$SECONDS
  ctest --test-dir "$1" --output-on-failure
  echo "test-windows: tests under Wine took $((SECONDS - start)) s"
' test-windows "$win"
