# Shared by the install and package checks: a work folder removed on exit,
# a failure that says what, and scripted runs against the reference screens.
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# $1: a binary. Each tests/data/screens/<case>.keys, fed to it as a scripted
# run, must give <case>.txt exactly and end with status 0, or 1 where the
# screens end in an error report.
expect_reference_screens() {
  local binary=$1 keys status expected
  for keys in "$source_dir"/tests/data/screens/*.keys; do
    expected=0
    grep -q " nel modulo " "${keys%.keys}.txt" && expected=1
    status=0
    "$binary" < "$keys" > "$work/screens" || status=$?
    [ "$status" -eq "$expected" ] || fail "$binary on $(basename "$keys"): status $status, expected $expected"
    cmp -s "$work/screens" "${keys%.keys}.txt" ||
      fail "$binary on $(basename "$keys"): the screens differ from $(basename "${keys%.keys}.txt")"
  done
}

# $1: a file listing the paths found, $2: the expected paths, one a line.
expect_paths() {
  if ! diff -u <(printf '%s\n' "$2") "$1" >&2; then
    fail "the paths above differ (expected, then found)"
  fi
}

# The program finds its English catalogue where it was put: its help in
# English under LANGUAGE=en, in Italian without.
expect_english() {
  local binary=$1 first
  first=$(env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE=en "$binary" --help | sed -n 1p)
  [ "$first" = "Usage: meridiana [OPTION]..." ] || fail "$binary --help under LANGUAGE=en begins: $first"
  first=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8 "$binary" --help | sed -n 1p)
  [ "$first" = "Uso: meridiana [OPZIONE]..." ] || fail "$binary --help in Italian begins: $first"
}
