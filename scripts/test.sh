#!/usr/bin/env bash
# Set-up; the unit and window tests built with sanitizers and run; the
# program, its benchmarks and its end-to-end tests built plain, those tests
# run; the Windows side cross-built and tested under Wine; then the Debian
# package made, installed, started and removed (as root, through sudo
# otherwise); then a short smoke run of each fuzz target.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" -DLW_TEST_SET=e2e
"$top/scripts/sanitized.sh"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$top/build" --output-on-failure -j2
"$top/scripts/test-windows.sh"
"$top/tests/package/install_test.sh" "$top/build"
"$top/scripts/fuzz.sh" smoke
