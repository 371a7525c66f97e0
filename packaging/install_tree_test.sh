#!/usr/bin/env bash
# The tree `cmake --install` lays out, less the shipped data (the package proof
# installs that): the executables under bin, the menu entry, the icon and the
# metadata, each valid; and the installed executables find their shipped folder
# under share. Usage: install_tree_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" --prefix /usr --component program >/dev/null
tree=$dest/usr
fail() { echo "install tree: $*" >&2; exit 1; }

[[ "$(ls "$tree/bin")" == $'qalamora\nqalamora-cli' ]] || fail "bin holds: $(ls "$tree/bin")"
for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg; do
  [[ -f $tree/$f ]] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256; do
  png=$tree/share/icons/hicolor/${size}x$size/apps/$id.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "not a $size px PNG: $png"
done

out=$(desktop-file-validate "$tree/share/applications/$id.desktop" 2>&1) || fail "$out"
[[ -z $out ]] || fail "$out"
out=$(appstreamcli validate --no-net "$tree/share/metainfo/$id.metainfo.xml" 2>&1) || fail "$out"
! grep -E '^[EWI]:' <<<"$out" || fail "$out"

# A shipped folder of one file: both executables read it from ../share/qalamora.
mkdir -p "$tree/share/qalamora/data"
printf '[qur_a]\r\nlistname=Arabic\r\n' > "$tree/share/qalamora/data/textopt.ini"
sections=$("$tree/bin/qalamora-cli" ini sections /data/textopt.ini)
[[ $sections == qur_a ]] || fail "qalamora-cli read '$sections' from its shipped folder"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tree/bin/qalamora" --version)
[[ $version == "Qalamora 7.0.7" ]] || fail "qalamora --version printed '$version'"
echo "install tree: complete and valid"
