#!/usr/bin/env bash
# Set-up, build, the default data folder, then the program. Without a display
# the program starts on a virtual one, saves a picture of its window showing
# the start-up verse, prints where, and ends.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh default
program=build/default/program
"$program/qalamora-data" build "$program"

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$program/qalamora"
fi
shot="$(mktemp -d)/qalamora-start.png"
xvfb-run -a -s "-screen 0 1280x900x24" "$program/qalamora" --screenshot "$shot" 2>/dev/null
