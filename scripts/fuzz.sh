#!/usr/bin/env bash
# Runs a fuzzer for a fixed time (default 300 s) and fails on any crash or
# sanitizer report: `ini` (the INI round trip, the default), `lookup` (the
# lookup parser and engine), `records` (the records file import) or
# `hadith-csv` (the hadith CSV importer). It starts from the committed seeds in
# fuzz/corpus/TARGET; what it grows goes to build/fuzz/corpus/TARGET (the first folder).
set -euo pipefail
cd "$(dirname "$0")/.."
target=ini
if [[ ${1:-} == ini || ${1:-} == lookup || ${1:-} == records || ${1:-} == hadith-csv ]]; then
  target=$1
  shift
fi
seconds=${1:-300}
scripts/setup.sh
[[ -f build/fuzz/CMakeCache.txt ]] || cmake --preset fuzz >/dev/null
corpus=build/fuzz/corpus/$target
mkdir -p "$corpus"
case $target in
  ini)
    cmake --build --preset fuzz --target ini_roundtrip_fuzz
    # Seeds the mutator would take long to grow: a megabyte line without a newline, binary bytes.
    [[ -f $corpus/long-line ]] || { printf '[s]\nk='; head -c 1048576 /dev/zero | tr '\0' 'v'; } > "$corpus/long-line"
    [[ -f $corpus/binary ]] || head -c 65536 /dev/urandom > "$corpus/binary"
    build/fuzz/fuzz-bin/ini_roundtrip_fuzz -max_total_time="$seconds" -max_len=2000000 -timeout=30 \
      -print_final_stats=1 "$corpus" fuzz/corpus/ini
    ;;
  lookup)
    cmake --build --preset fuzz --target lookup_fuzz
    build/fuzz/fuzz-bin/lookup_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=30 \
      -dict=fuzz/lookup.dict -print_final_stats=1 "$corpus" fuzz/corpus/lookup
    ;;
  records)
    cmake --build --preset fuzz --target records_import_fuzz
    build/fuzz/fuzz-bin/records_import_fuzz -max_total_time="$seconds" -max_len=65536 -timeout=30 \
      -print_final_stats=1 "$corpus" fuzz/corpus/records
    ;;
  hadith-csv)
    cmake --build --preset fuzz --target hadith_csv_fuzz
    build/fuzz/fuzz-bin/hadith_csv_fuzz -max_total_time="$seconds" -max_len=65536 -timeout=30 \
      -print_final_stats=1 "$corpus" fuzz/corpus/hadith-csv
    ;;
esac
