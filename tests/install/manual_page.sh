#!/usr/bin/env bash
# The manual page passes both linters, renders with man, carries the
# project's version and has every section a user looks for; every option
# --help names is in the page.
# usage: manual_page.sh VERSION BINARY
source "$(dirname "$0")/lib.sh"
version=$1 binary=$2
page="$source_dir/docs/meridiana.1"

groff -man -ww -z "$page" > "$work/groff" 2>&1 || true
[ ! -s "$work/groff" ] || fail "groff -man -ww -z: $(cat "$work/groff")"
mandoc -T lint "$page" > "$work/mandoc" 2>&1 || true
[ ! -s "$work/mandoc" ] || fail "mandoc -T lint: $(cat "$work/mandoc")"

# Bold and underline as overstrikes, taken out again.
MANWIDTH=80 man -l "$page" 2>"$work/man.err" | sed 's/.\x08//g' > "$work/page" || fail "man -l: $(cat "$work/man.err")"
for section in NAME SYNOPSIS DESCRIPTION KEYS "TERMINAL SIZE" PICTURES "EXIT STATUS" ENVIRONMENT EXAMPLES; do
  grep -qx "$section" "$work/page" || fail "no $section section in the rendered page"
done
grep -q "meridiana $version" "$work/page" || fail "the page does not name version $version"

# Every option --help names is in the page.
# The Italian help, whose ranges read "da A a B".
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$binary" --help < /dev/null > "$work/help" 2>&1 || true
grep -o -- '--[a-z][a-z-]*' "$work/help" | sort -u > "$work/options"
[ -s "$work/options" ] || fail "--help names no option"
sed 's/\\-/-/g' "$page" > "$work/source"
while read -r option; do
  grep -q -- "$option" "$work/source" || fail "$option is in --help but not in the manual page"
done < "$work/options"
# Each short form with its long name, on one line of the page as in the help.
grep -oE -- '^  -[a-zA-Z], --[a-z-]+' "$work/help" | sed 's/^  //; s/,//' > "$work/pairs"
[ -s "$work/pairs" ] || fail "--help names no short form"
while read -r short long; do
  grep -qE -- "(^|[ \"])$short[ \"].*$long" "$work/source" || fail "$short for $long is in --help but not in the manual page"
done < "$work/pairs"
# Every range the help gives ("da A a B"), as the page gives it ("A to B").
grep -oE -- 'da -?[0-9]+ a -?[0-9]+' "$work/help" | sort -u > "$work/ranges"
[ -s "$work/ranges" ] || fail "--help gives no range"
tr -s ' \n' '  ' < "$work/page" > "$work/flowing"  # a range may break across lines
while read -r _ low _ high; do
  grep -q -- "$low to $high" "$work/flowing" || fail "the range $low to $high of --help is not in the manual page"
done < "$work/ranges"
echo "manual page: lint clean, $(wc -l < "$work/page") lines rendered"
