#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing dorvanel need, when any is
# missing. Runs apt-get directly as root and through sudo otherwise.
set -euo pipefail

packages=(
    g++ make cmake pkg-config
    qt6-base-dev qt6-wayland libfontconfig-dev fonts-dejavu-core fonts-noto-cjk
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext locales
    libjpeg62-turbo-dev liblcms2-dev
    libavcodec-dev libavformat-dev libavfilter-dev libswscale-dev libavutil-dev
    qt6-image-formats-plugins
    libgtest-dev libgmock-dev libbenchmark-dev
    libx11-dev xvfb xauth
    desktop-file-utils appstream xdotool
    devscripts lintian dpkg-dev openbox
    sway wayvnc grim wl-clipboard xclip xscreensaver
    dbus-daemon at-spi2-core python3-pyatspi python3-xlib faketime
    cups printer-driver-cups-pdf poppler-utils librsvg2-bin
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
    echo "dorvanel: these Debian packages are missing and there is no apt-get to install them:" >&2
    echo "  ${missing[*]}" >&2
    exit 1
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "dorvanel: these Debian packages are missing, and installing them needs root or sudo:" >&2
    echo "  ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}) and run make again." >&2
    exit 1
fi

echo "dorvanel: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get update -qq || ! "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "dorvanel: could not install ${missing[*]}; install them by hand and run make again." >&2
    exit 1
fi
