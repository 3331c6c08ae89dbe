#!/usr/bin/env bash
# The bash completion as bash uses it: the script sourced in a plain bash
# (no bash-completion package), its function called on command lines split
# as bash splits them ("=" a word of its own), the answers compared. Every
# option --help names is completed.
# usage: completion_test.sh BINARY
set -euo pipefail
binary=$1
script="$(cd "$(dirname "$0")/../.." && pwd)/completion/meridiana.bash"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/dials"
touch "$work/dials/wall.pdf" "$work/dials/wall.SVG" "$work/dials/cut.dxf" "$work/dials/hours.csv" "$work/dials/notes.txt"
mkdir "$work/dials/old"
failures=0

# complete WORD... : the answers, sorted, on one line; the last word is the one completed.
complete_words() {
  (cd "$work/dials" && bash --norc --noprofile -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _meridiana meridiana "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
    printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' _ "$script" "$@")
}

expect() {
  local expected=$1
  shift
  local got
  got=$(complete_words "$@")
  if [ "${got% }" != "$expected" ]; then
    echo "FAIL: meridiana ${*:2} -> '${got% }', expected '$expected'" >&2
    failures=$((failures + 1))
  fi
}

expect "--paper=" meridiana --pa
expect "--help --hours-table= --hours=" meridiana --h
expect "--date-lines=" meridiana --date
expect "a3 a4 letter" meridiana --paper = ""
expect "letter" meridiana --paper = l
expect "a3 a4" meridiana -p a
expect "15 30 60" meridiana --step = ""
expect "30" meridiana -s 3
expect "months" meridiana --date-lines = m
expect "signs solstices" meridiana -d s
expect "babylonian italic modern temporary" meridiana --hours = ""
expect "modern,italic" meridiana --hours = modern,i
expect "italic,babylonian italic,modern italic,temporary" meridiana --hours = italic,
expect "cut.dxf old wall.SVG wall.pdf" meridiana --template = ""
expect "wall.SVG wall.pdf" meridiana -t w
expect "cut.dxf old wall.SVG wall.pdf" meridiana --gnomon-template = ""
expect "old wall.SVG wall.pdf" meridiana --shadow-board = ""
expect "hours.csv old" meridiana --table ""
expect "hours.csv old" meridiana --analemmas = ""
expect "hours.csv old" meridiana --equation-of-time = ""
expect "hours.csv old" meridiana --hours-table = ""
expect "" meridiana --latitude = ""
expect "" meridiana --zone 1

# Every option of --help, completed from its first letters.
env -u LANGUAGE -u LC_ALL LANG=C.UTF-8 "$binary" --help | grep -o -- '--[a-z][a-z-]*' | sort -u > "$work/options"
[ -s "$work/options" ] || { echo "FAIL: --help names no option" >&2; exit 1; }
all=" $(complete_words meridiana --) "
while read -r option; do
  [[ $all == *" $option "* || $all == *" $option= "* ]] || {
    echo "FAIL: $option is in --help but not completed" >&2
    failures=$((failures + 1))
  }
done < "$work/options"
[ "$failures" -eq 0 ] || exit 1
echo "completion: $(wc -l < "$work/options") options and their values complete"
