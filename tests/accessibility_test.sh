#!/usr/bin/env bash
# The window as a screen reader meets it, through the real AT-SPI stack: a session bus of the
# test's own (run this under dbus-run-session and an X server), the accessibility bus and its
# registry, the program with Qt's accessibility bridge on, and the tree read by pyatspi. On X11
# it also clicks the window (xdotool) and reads the fields after the run; with --opened-only it
# reads the window as it opens, on whatever display the environment names.
# Usage: accessibility_test.sh DORVANEL [--opened-only]
set -euo pipefail
program=$1
opened_only=${2:-}
here=$(dirname "$0")
fail() { echo "accessibility test: $*" >&2; exit 1; }

/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
dorvanel=$!
trap 'kill "$dorvanel" "$launcher" 2>/dev/null || true' EXIT

# A run takes some ten seconds in the sanitizer build.
/usr/bin/python3 "$here/accessibility_tree.py" opened 30 || fail "the window as it opens"
if [ "$opened_only" = --opened-only ]; then
    echo "accessibility test: passed"
    exit 0
fi
window=$(xdotool search --sync --onlyvisible --name '^dorvanel$' | head -1)
xdotool mousemove --window "$window" 500 400 click 1
/usr/bin/python3 "$here/accessibility_tree.py" run 300 || fail "the fields after a run"
echo "accessibility test: passed"
