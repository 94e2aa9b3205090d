#!/usr/bin/env bash
# dorvanel-replay as a reader of its log uses it. Usage: replay_test.sh REPLAY
set -euo pipefail
replay=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "replay test: $*" >&2; exit 1; }

# A one-step run: Point, Circle, the ten trace lines, no field write.
"$replay" --width 0 --height 5 >"$scratch/one.jsonl" 2>/dev/null
[ "$(wc -l <"$scratch/one.jsonl")" -eq 12 ] || fail "a one-step run logged $(wc -l <"$scratch/one.jsonl") lines"
head -1 "$scratch/one.jsonl" | grep -Eq '^\{"step":1,"call":"Point","x":4,"y":-2,"colour":-1\}$' ||
    fail "unexpected first line: $(head -1 "$scratch/one.jsonl")"
grep -q '"call":"Text"' "$scratch/one.jsonl" && fail "a one-step run wrote the fields"

# Width 10: 21 steps, fields written in the first 20, and the picture saved.
"$replay" --width 10 --height 20 --png "$scratch/run.png" >"$scratch/run.jsonl" 2>/dev/null
[ "$(tail -1 "$scratch/run.jsonl" | sed -E 's/^\{"step":([0-9]+),.*/\1/')" -eq 21 ] || fail "not 21 steps"
[ "$(grep -c '"field":"Text1","text":"dorvanel"' "$scratch/run.jsonl")" -eq 20 ] || fail "Text1 writes"
grep -Eq '^\{"step":1,"call":"Print","kind":"int16","value":1,"text":"1","x":0,"y":[0-9]+\}$' "$scratch/run.jsonl" ||
    fail "pause is not printed as the 16-bit 1"
[ "$(head -c 8 "$scratch/run.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "no PNG"

# The drawing area and the whole window, fields included, at the stored size: 1016 x 741 (the
# PNG header's width and height, big-endian).
"$replay" --png "$scratch/area.png" --window-png "$scratch/window.png" >/dev/null 2>&1 ||
    fail "no picture of the window"
extent() { od -An -tu1 -j16 -N8 "$1" | tr -s ' ' | sed 's/^ //'; }
stored="0 0 3 248 0 0 2 229"
[ "$(extent "$scratch/area.png")" = "$stored" ] || fail "the area is $(extent "$scratch/area.png")"
[ "$(extent "$scratch/window.png")" = "$stored" ] || fail "the window is $(extent "$scratch/window.png")"

# Bad use is a usage error (status 2, with the usage); a log or a picture that cannot be written
# is an error (status 1, with the reason). Neither is a crash nor a quiet success.
expect_status() {
    local want=$1 what=$2
    shift 2
    local status=0
    "$replay" "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq "$want" ] || fail "$what: status $status, not $want"
    [ -s "$scratch/err" ] || fail "$what: nothing said on stderr"
}
expect_status 2 "a bad width" --width wide
expect_status 2 "an empty picture name" --png ""
expect_status 2 "an empty window picture name" --window-png ""
expect_status 1 "a picture in a folder that does not exist" --png "$scratch/no/such/folder.png"
expect_status 2 "a movie of no length" --movie "$scratch/run.mp4" --length 0
expect_status 2 "a movie at a rate not offered" --movie "$scratch/run.mp4" --fps 25
expect_status 1 "a movie in a folder that does not exist" --movie "$scratch/no/such/run.mp4"
expect_status 1 "a movie of an unknown kind" --movie "$scratch/run.avi"
[ -e "$scratch/run.avi" ] && fail "an unknown kind of movie was written"
# Without the encoder module beside it, the replay still runs and says what it misses.
mkdir "$scratch/alone"
cp "$replay" "$scratch/alone/"
replay="$scratch/alone/$(basename "$replay")" expect_status 1 "a movie without its encoder" \
    --movie "$scratch/alone/run.mp4"
grep -q "movie encoder cannot be loaded" "$scratch/err" || fail "the missing encoder, unsaid"

# A movie of a small window's run, at the window's size (the GIF header's logical screen width
# and height, little-endian, at bytes 6 to 9); the movie tests read movies back frame by frame.
"$replay" --width 40 --height 30 --movie "$scratch/run.gif" --length 2 --fps 24 >/dev/null 2>&1 ||
    fail "no movie"
[ "$(od -An -tu1 -j6 -N4 "$scratch/run.gif" | tr -s ' ' | sed 's/^ //')" = "40 0 30 0" ] ||
    fail "the movie is not the window's size"
# A poster of the window: at 2 ×, twice the window's size each way; on a page, its page.
"$replay" --width 40 --height 30 --poster "$scratch/poster.png" --scale 2 >/dev/null 2>&1 ||
    fail "no poster"
[ "$(extent "$scratch/poster.png")" = "0 0 0 80 0 0 0 60" ] ||
    fail "the poster is $(extent "$scratch/poster.png")"
"$replay" --width 40 --height 30 --poster "$scratch/poster.pdf" --page letter,portrait \
    >/dev/null 2>&1 || fail "no PDF poster"
pdfinfo "$scratch/poster.pdf" | grep -Eq 'Page size: +612 x 792 pts \(letter\)' ||
    fail "the PDF's page: $(pdfinfo "$scratch/poster.pdf" | grep 'Page size')"
expect_status 2 "a poster at a scale not offered" --poster "$scratch/p.png" --scale 3
expect_status 2 "a page that does not exist" --poster "$scratch/p.pdf" --page B5
expect_status 2 "a page turned no known way" --poster "$scratch/p.pdf" --page A4,sideways
expect_status 1 "a poster of an unknown kind" --poster "$scratch/p.tiff"
grep -q "posters are written as" "$scratch/err" || fail "the poster's kinds, unsaid"
expect_status 1 "a poster of no area" --width 0 --height 5 --poster "$scratch/p.pdf"
grep -q "no drawing area" "$scratch/err" || fail "the empty area, unsaid"
"$replay" --width 8 --height 6 --poster "$scratch/tiny.pdf" --page A2 >/dev/null 2>&1 ||
    fail "no poster of a tiny window on a large page"

# A picture on a disk too small for it is written whole or not at all, and the reason is the
# system's: a tmpfs of a few blocks where this may mount one, else a file size limit.
mkdir "$scratch/small"
if mount -t tmpfs -o size=64k tmpfs "$scratch/small" 2>/dev/null; then
    reason="No space left on device"
    trap 'umount "$scratch/small"; rm -rf "$scratch"' EXIT
    expect_status 1 "a picture on a full disk" --png "$scratch/small/area.png"
else
    reason="File too large"
    status=0
    (trap '' XFSZ; ulimit -f 64; "$replay" --png "$scratch/small/area.png") >/dev/null \
        2>"$scratch/err" || status=$?
    [ "$status" -eq 1 ] || fail "a picture past the file size limit: status $status, not 1"
fi
grep -q "cannot write $scratch/small/area.png: $reason" "$scratch/err" ||
    fail "the full disk, unsaid: $(cat "$scratch/err")"
[ -z "$(ls -A "$scratch/small")" ] || fail "a picture on a full disk left $(ls -A "$scratch/small")"

status=0
"$replay" --width 10 --height 20 >/dev/full 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "a log written to a full disk: status $status, not 1"
grep -q "cannot write the log" "$scratch/err" || fail "a full disk, unsaid: $(cat "$scratch/err")"
echo "replay test: passed"
