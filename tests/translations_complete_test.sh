#!/usr/bin/env bash
# Every translation is complete and up to date: each .ts file is what lupdate makes of it from
# today's code, with nothing unfinished, and each .po file translates every text of the desktop
# entry and the AppStream description.
# Usage: translations_complete_test.sh LUPDATE SOURCE_LIST "LUPDATE_OPTIONS" DESKTOP_ENTRY
#        METAINFO -- TS_FILE... -- PO_FILE...
set -euo pipefail
lupdate=$1 sources=$2 options=$3 desktop_entry=$4 metainfo=$5
shift 5
[ "$1" = -- ] && shift
ts_files=()
while [ "$1" != -- ]; do ts_files+=("$1"); shift; done
shift
po_files=("$@")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "translations: $*" >&2; failures=$((failures + 1)); }

for ts in "${ts_files[@]}"; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    # shellcheck disable=SC2086 # the options are words
    "$lupdate" -silent $options "@$sources" -ts "$copy"
    if ! diff -u "$ts" "$copy" >"$scratch/diff"; then
        fail "$(basename "$ts") is not up to date with the code (cmake --build build --target update_translations):"
        cat "$scratch/diff" >&2
    fi
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    [ "$unfinished" -eq 0 ] || fail "$(basename "$ts") has $unfinished unfinished texts"
done

# The desktop entry's Name is the program's own and stays as it is; the metainfo marks its own.
xgettext --keyword --keyword=GenericName --keyword=Comment --keyword=Keywords \
    --output="$scratch/desktop.pot" "$desktop_entry" "$metainfo"
for po in "${po_files[@]}"; do
    msgcmp "$po" "$scratch/desktop.pot" 2>"$scratch/said" ||
        fail "$(basename "$po") lacks texts: $(cat "$scratch/said")"
    statistics=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1) ||
        fail "$(basename "$po") does not compile: $statistics"
    case $statistics in
        *fuzzy* | *untranslated*) fail "$(basename "$po"): $statistics" ;;
    esac
done

[ "$failures" -eq 0 ] || exit 1
echo "translations: ${#ts_files[@]} .ts and ${#po_files[@]} .po files complete"
