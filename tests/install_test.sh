#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what a desktop finds there.
# Usage: install_test.sh BUILD_DIR APP_ID LANGUAGES ICON_SIZE...
# (LANGUAGES: the languages the program speaks beside English, as a CMake list: de;fr;...)
set -euo pipefail

build_dir=$1
app_id=$2
IFS=";" read -r -a languages <<<"$3"
icon_sizes=("${@:4}")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake --install "$build_dir" --prefix "$root/usr" >/dev/null

fail() { echo "install test: $*" >&2; exit 1; }

[ -x "$root/usr/bin/dorvanel" ] || fail "no executable in bin"
# The modules, where the program looks for them: ../lib/dorvanel from its folder, each with its
# entry; and Qt Print Support, the printing module's, not loaded with the program.
for module_entry in movie_encoder:dorvanelOpenMovieEncoder printing:dorvanelPrinting; do
    module="$root/usr/lib/dorvanel/libdorvanel_${module_entry%%:*}.so"
    [ -f "$module" ] || fail "no ${module_entry%%:*} module beside the program"
    nm -D --defined-only "$module" | grep -q " ${module_entry#*:}\$" ||
        fail "the ${module_entry%%:*} module has no entry"
done
! readelf -d "$root/usr/bin/dorvanel" | grep -q 'libQt6PrintSupport' ||
    fail "the program links Qt Print Support, which only printing needs"
desktop-file-validate "$root/usr/share/applications/dorvanel.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "the metainfo file does not validate"
# Both in every language the program speaks; the program's name in none but its own.
for language in "${languages[@]}"; do
    grep -q "^Comment\[$language\]=" "$root/usr/share/applications/dorvanel.desktop" ||
        fail "the desktop entry has no comment in $language"
    grep -q "<summary xml:lang=\"$language\">" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
        fail "the metainfo has no summary in $language"
done
! grep -q '^Name\[' "$root/usr/share/applications/dorvanel.desktop" ||
    fail "the desktop entry translates the program's name"

# A PNG's width and height are the two big-endian words at bytes 16 to 23.
for size in "${icon_sizes[@]}"; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/dorvanel.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/dorvanel.svg" || fail "no scalable icon"
# XScreenSaver's settings dialog finds the hack, and runs it as it runs its own.
hack="$root/usr/share/xscreensaver/config/dorvanel.xml"
[ -f "$hack" ] || fail "no hack description for XScreenSaver"
python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' "$hack" ||
    fail "the hack description is not XML"
grep -q '<command arg="--root"/>' "$hack" || fail "the hack description does not draw on the root"
echo "install test: all in place"
