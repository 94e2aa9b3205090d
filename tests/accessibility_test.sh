#!/usr/bin/env bash
# The window as a screen reader meets it, through the real AT-SPI stack: a session bus of the
# test's own (run this under dbus-run-session and an X server), the accessibility bus and its
# registry, the program with Qt's accessibility bridge on, and the tree read by pyatspi. On X11
# it also presses the window through its AT-SPI action, as assistive technology starts a run,
# and reads the fields after the run; with --opened-only it reads the window as it opens, on
# whatever display the environment names. With --menu-in LOCALE ENTRY..., the program runs in that
# locale (LANG) and its context menu, opened with a right click, must read the entries given.
# Usage: accessibility_test.sh DORVANEL [--opened-only | --menu-in LOCALE ENTRY...]
set -euo pipefail
program=$1
mode=${2:-}
language=()
if [ "$mode" = --menu-in ]; then
    language=(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "LANG=$3")
    menu_entries=("${@:4}")
fi
here=$(dirname "$0")
fail() { echo "accessibility test: $*" >&2; exit 1; }

said=$(mktemp)
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${language[@]}" "$program" 2>"$said" &
dorvanel=$!
trap 'kill "$dorvanel" "$launcher" 2>/dev/null || true; rm -f "$said"' EXIT

# Nothing from the sanitizers (the sanitizer build stops at its first report, but a report is
# what tells why).
quiet_so_far() {
    if grep -Eq 'Sanitizer|runtime error:' "$said"; then
        cat "$said" >&2
        fail "the program reported a fault"
    fi
}

# Patience for a loaded machine.
/usr/bin/python3 "$here/accessibility_tree.py" opened 30 || fail "the window as it opens"
if [ "$mode" = --opened-only ]; then
    kill -0 "$dorvanel" 2>/dev/null || fail "the program ended while read: $(cat "$said")"
    quiet_so_far
    echo "accessibility test: passed"
    exit 0
fi
window=$(xdotool search --sync --onlyvisible --name '^dorvanel$' | head -1)
if [ "$mode" = --menu-in ]; then
    /usr/bin/python3 "$here/accessibility_tree.py" menu 30 "$window" "${menu_entries[@]}" ||
        fail "the context menu"
    xdotool key Escape
else
    /usr/bin/python3 "$here/accessibility_tree.py" press || fail "the window's press action"
    /usr/bin/python3 "$here/accessibility_tree.py" run 300 || fail "the fields after a run"
fi

# Closed as a user closes it, the program ends with status 0, the leak check included.
/usr/bin/python3 "$here/close_window.py" "$window"
for _ in $(seq 1200); do
    kill -0 "$dorvanel" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$dorvanel" 2>/dev/null && fail "still running two minutes after a close request"
status=0
wait "$dorvanel" || status=$?
quiet_so_far
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$said")"
echo "accessibility test: passed"
