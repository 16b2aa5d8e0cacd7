#!/usr/bin/env bash
# Builds the unit and window tests with the address and undefined-behaviour
# sanitizers into build-asan/ and runs them; any report of either fails the
# run. Needs the packages of setup.sh.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
san="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# No debug information and light optimisation: the build takes half the time,
# and a report still names the functions.
cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 $san" \
  -DCMAKE_EXE_LINKER_FLAGS="$san" -DLW_TEST_SET=unit -DLW_BUILD_BENCH=OFF >/dev/null
cmake --build "$top/build-asan" -j2
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
QT_QPA_PLATFORM=offscreen ctest --test-dir "$top/build-asan" --output-on-failure -j2
