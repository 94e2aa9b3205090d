#!/usr/bin/env bash
# Printing through the system's printing as a user's desktop has it: CUPS's scheduler (started
# here if it is not running, and stopped again), a CUPS-PDF queue of the test's own whose PDFs go
# to a folder of the test's own, and the program's print test printing to that queue by name.
# CUPS-PDF reads its queue's settings only from /etc/cups and runs as root: so does this test.
# Usage: print_test.sh DORVANEL_PRINT_TESTS
set -euo pipefail
tests=$1
if [ "$(id -u)" -ne 0 ]; then
    echo "print test: needs root, as CUPS-PDF does; skipped"
    exit 77
fi

queue=dorvanel-test-$$
folder=$(mktemp -d)
chmod 0777 "$folder"
settings=/etc/cups/cups-pdf-$queue.conf
started=
cleanup() {
    lpadmin -x "$queue" 2>/dev/null || true
    rm -f "$settings"
    rm -rf "$folder"
    if [ -n "$started" ]; then
        kill "$started" 2>/dev/null || true
        wait "$started" 2>/dev/null || true
    fi
}
trap cleanup EXIT

if ! lpstat -r >/dev/null 2>&1 || ! lpstat -r | grep -q 'is running'; then
    cupsd -f &
    started=$!
    for _ in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q 'is running' && break
        sleep 0.1
    done
fi
printf 'Out %s\nAnonDirName %s\n' "$folder" "$folder" > "$settings"
# The device's name after the queue makes CUPS-PDF read the queue's own settings.
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null

DORVANEL_TEST_PRINTER=$queue DORVANEL_TEST_PRINTED=$folder "$tests"
