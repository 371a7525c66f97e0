#!/usr/bin/env bash
# Set-up, build and the whole test suite. With "asan", the sanitizer build instead.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
scripts/setup.sh
scripts/build.sh "$preset"
# The default data folder, so the smoke tests on real data run too.
if [[ $preset == default ]]; then
  QT_QPA_PLATFORM=offscreen build/default/program/qalamora-data build build/default/program
fi
ctest --preset "$preset" -j"$(nproc)"
