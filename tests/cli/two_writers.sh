#!/bin/sh
# Two processes write different keys of one records file many times each, as
# the window and the command line, or two command lines, do; every key must be
# there at the end.
set -eu
cli="$1"
writes="${2:-200}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/share" XDG_RUNTIME_DIR="$work/run" \
  XDG_CACHE_HOME="$work/cache"
mkdir -p "$work/root/data" "$HOME"

writer() {
  i=1
  while [ "$i" -le "$writes" ]; do
    "$cli" --root "$work/root" ini set /data/bookmark.ini 2_255 "$1$i" "tag $1$i@1/1/2027"
    i=$((i + 1))
  done
}

writer a &
first=$!
writer b &
second=$!
wait "$first"
wait "$second"

count=$("$cli" --root "$work/root" ini keys /data/bookmark.ini 2_255 | wc -l)
if [ "$count" -ne $((2 * writes)) ]; then
  echo "$count of $((2 * writes)) keys survived" >&2
  exit 1
fi
