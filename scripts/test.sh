#!/usr/bin/env bash
# Set-up, build, run every test, then the Debian package made, installed,
# started and removed (as root, through sudo otherwise), then a short smoke
# run of each fuzz target.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$top/build" --output-on-failure -j2
"$top/scripts/test-windows.sh"
"$top/tests/package/install_test.sh" "$top/build"
"$top/scripts/fuzz.sh" smoke
