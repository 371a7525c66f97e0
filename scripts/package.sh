#!/usr/bin/env bash
# Set-up, build, then the Debian package of the installed program (the
# executables, the shipped program folder, the menu entry, the icon and the
# metadata), its library dependencies computed from the executables. Prints
# the package's path, and nothing else on standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
{
  scripts/setup.sh
  [[ -f build/default/CMakeCache.txt ]] || cmake --preset default >/dev/null
  # What the package holds, not the tests and benchmarks.
  cmake --build --preset default --target qalamora qalamora-cli qalamora-data icons
  rm -f build/default/package/qalamora_*.deb
  (cd build/default && cpack --config CPackConfig.cmake)
} >&2
ls "$PWD"/build/default/package/qalamora_*.deb
