#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a scratch root and checks what
# it holds; lintian must find no error in it.
# Usage: package_test.sh BUILD_DIR VERSION APP_ID ICON_SIZE...
set -euo pipefail
build_dir=$(cd "$1" && pwd)
version=$2
app_id=$3
icon_sizes=("${@:4}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

(cd "$scratch" && cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/dorvanel_"$version"_*.deb) || fail "no package built"

[ "$(dpkg-deb -f "$deb" Package)" = dorvanel ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no Qt dependency found"
# Public Qt only: any Qt 6 release from the one it was built with on will do.
! dpkg-deb -f "$deb" Depends | grep -q 'qt6-base-abi' || fail "tied to one Qt build"
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland, qt6-translations-l10n, fonts-noto-cjk" ] ||
    fail "Qt's Wayland platform, its translations or the CJK fonts not recommended"

dpkg -x "$deb" "$scratch/root"
icons=(usr/share/icons/hicolor/scalable/apps/dorvanel.svg)
for size in "${icon_sizes[@]}"; do
    icons+=("usr/share/icons/hicolor/${size}x${size}/apps/dorvanel.png")
done
for file in usr/bin/dorvanel usr/share/applications/dorvanel.desktop "${icons[@]}" \
    "usr/share/metainfo/$app_id.metainfo.xml" usr/share/doc/dorvanel/copyright \
    usr/share/doc/dorvanel/changelog.gz usr/share/man/man6/dorvanel.6.gz; do
    [ -f "$scratch/root/$file" ] || fail "missing $file"
done
[ -x "$scratch/root/usr/bin/dorvanel" ] || fail "the executable is not executable"

lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"
echo "package test: passed"
