#!/usr/bin/env bash
# The manual page and --help say the same thing: every option either names is in the other, and
# every key and every file format --help names (the formats from the program's own tables) is in
# the manual page.
# Usage: manual_page_test.sh PROGRAM MANUAL_PAGE
set -euo pipefail

program=$1
manual=$2
fail() { echo "manual page test: $*" >&2; exit 1; }

help=$(LANGUAGE= LC_ALL=C.UTF-8 "$program" --help)
# The page as a reader sees its words: roff's escaped hyphens and font changes undone.
page=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$manual")

options_in() { grep -o -- '--[a-z][a-z-]*' | sort -u; }
help_options=$(options_in <<<"$help")
page_options=$(options_in <<<"$page")
[ -n "$help_options" ] || fail "--help names no option"
[ "$help_options" = "$page_options" ] ||
    fail "the options differ: --help has $(echo $help_options), the manual page $(echo $page_options)"

keys=$(grep -oE 'Ctrl\+(Shift\+)?[A-Z0-9]+|\bF[0-9]+\b|\b(Space|Left|Right|Home|End|Escape)\b' \
    <<<"$help" | sort -u)
[ -n "$keys" ] || fail "--help names no key"
for key in $keys; do
    grep -qF -- "$key" <<<"$page" || fail "--help names $key, the manual page does not"
done

# The formats --help lists in brackets after "movie" and "poster", each named in the page as a
# format or an extension.
formats=$(grep -oE '(movie|poster) \([^)]*\)' <<<"${help//$'\n'/ }" | sed -E 's/.*\(//; s/\)//' |
    tr ',' '\n' | sed 's/^ *//' | grep -vE 'larger|^$')
[ "$(wc -l <<<"$formats")" -ge 8 ] || fail "--help lists too few formats: $(echo $formats)"
for format in $formats; do
    grep -qi -- "$format" <<<"$page" || fail "--help names the format $format, the manual page does not"
done
echo "manual page test: $(wc -w <<<"$help_options") options, $(wc -w <<<"$keys") keys and" \
    "$(wc -w <<<"$formats") formats agree"
