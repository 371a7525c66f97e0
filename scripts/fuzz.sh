#!/usr/bin/env bash
# Runs the INI round-trip fuzzer for a fixed time (default 300 s) and fails on
# any crash or sanitizer report. It starts from the committed seeds in
# fuzz/corpus/ini; what it grows goes to build/fuzz/corpus/ini (the first folder).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
scripts/setup.sh
[[ -f build/fuzz/CMakeCache.txt ]] || cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target ini_roundtrip_fuzz
corpus=build/fuzz/corpus/ini
mkdir -p "$corpus"
# Seeds the mutator would take long to grow: a megabyte line without a newline, binary bytes.
[[ -f $corpus/long-line ]] || { printf '[s]\nk='; head -c 1048576 /dev/zero | tr '\0' 'v'; } > "$corpus/long-line"
[[ -f $corpus/binary ]] || head -c 65536 /dev/urandom > "$corpus/binary"
build/fuzz/fuzz-bin/ini_roundtrip_fuzz -max_total_time="$seconds" -max_len=2000000 -timeout=30 \
  -print_final_stats=1 "$corpus" fuzz/corpus/ini
