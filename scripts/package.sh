#!/usr/bin/env bash
# Builds the Debian package: the same set-up and build as run.sh, then cpack.
# Prints the package's path; install it with apt-get install ./PATH.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh"
rm -f "$top"/build/package/lernwendel_*.deb
cpack --config "$top/build/CPackConfig.cmake" >/dev/null
echo "$top"/build/package/lernwendel_*.deb
