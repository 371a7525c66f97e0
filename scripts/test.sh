#!/usr/bin/env bash
# Set-up, build and the whole test suite. With "asan", the sanitizer build instead.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
scripts/setup.sh
scripts/build.sh "$preset"
ctest --preset "$preset" -j"$(nproc)"
