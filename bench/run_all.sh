#!/usr/bin/env bash
# make bench: every benchmark program in turn, each against its floor, then one table of every
# figure, its target and its verdict. Ends with status 1 if any target was missed or not measured,
# or a program failed; the table is printed either way.
set -uo pipefail
build=$1
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
export DORVANEL_BENCH_SUMMARY=$summary
xvfb=(xvfb-run --auto-servernum "--server-args=-screen 0 1280x1024x24 -noreset")

status=0
measure() {
    echo "== $*"
    if ! "$@"; then
        echo "dorvanel: $* missed a target, measured none or failed" >&2
        status=1
    fi
}
measure "$build/bench/pacing_bench"
measure "$build/bench/run_bench"
measure "${xvfb[@]}" "$build/bench/present_bench"
measure "${xvfb[@]}" "$build/bench/startup_bench" "$build/app/dorvanel" "$build/bench/minimal_window"
measure "${xvfb[@]}" "$build/bench/desktop_run_bench" "$build/app/dorvanel" \
    "$build/bench/present_bench" "$build/bench/dorvanel_unrecorded"
measure "$build/bench/movie_bench"
measure "$build/bench/poster_bench"
measure xvfb-run --auto-servernum "--server-args=-screen 0 1920x1200x24 -noreset" \
    "$build/bench/playback_bench"

echo
echo "Summary"
awk -F'\t' '
    BEGIN { n = 1; row[1] = "benchmark\tfigure\tvalue\ttarget\tverdict" }
    { row[++n] = $0 }
    END {
        for (i = 1; i <= n; ++i) {
            cells = split(row[i], cell, "\t")
            for (c = 1; c <= cells; ++c)
                if (length(cell[c]) > width[c]) width[c] = length(cell[c])
        }
        for (i = 1; i <= n; ++i) {
            cells = split(row[i], cell, "\t")
            line = ""
            for (c = 1; c <= cells; ++c)
                line = line sprintf("%-" width[c] "s  ", cell[c])
            sub(/ +$/, "", line)
            print line
        }
    }' "$summary"
# Each program has already ended with status 1 for its own misses.
missed=$(awk -F'\t' '$5 == "MISSED" || $5 == "NOT MEASURED"' "$summary" | wc -l)
echo "$missed target(s) missed or not measured"
exit $status
