#!/usr/bin/env bash
# Set-up, build, the default data folder, then the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh default
program=build/default/program
"$program/qalamora-data" build "$program"

cli="$program/qalamora-cli"
echo "== Qalamora on $program"
echo "-- surah 2 (number:name:verses:type):";         "$cli" surah 2
echo "-- which surah is 'yaasin':";                    "$cli" match-surah yaasin
echo "-- verse 2_255 described:";                      "$cli" describe 2_255 2 "" "Surah "
echo "-- settings sections:";                          "$cli" ini sections /data/texture.ini
echo "-- Arabic font size setting:";                   "$cli" ini get '\data\texture.ini' settings arabfontsize 0
echo "-- verse 2:255 in English:";                     "$cli" ini get /data/translation/wardan.ini 2 2_255 "(not built)"
echo "-- does 'throne' occur in it:"
"$cli" match throne "$("$cli" ini get /data/translation/wardan.ini 2 2_255)"
