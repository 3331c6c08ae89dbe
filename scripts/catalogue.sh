#!/usr/bin/env bash
# The catalogue of the texts marked in the sources (tr, trf, N_).
# usage: catalogue.sh pot FILE   writes every marked text, as xgettext finds
#                                them in the program's rooms, to FILE
#        catalogue.sh update     adds the texts new in the sources to
#                                po/en.po, with an empty English to fill in
#                                (msgmerge, no guessing from similar texts)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

pot() {
  local sources
  mapfile -t sources < <(cd "$root" && find . -path ./tests -prune -o -path ./bench -prune -o -path './build*' -prune \
    -o -type f \( -name '*.cpp' -o -name '*.hpp' \) -print | sort)
  (cd "$root" && xgettext --from-code=UTF-8 --language=C++ --keyword=tr --keyword=trf --keyword=N_ \
    --flag=trf:1:c-format --add-comments=TRANSLATORS: --package-name=meridiana -o "$1" "${sources[@]}")
}

case "${1:-}" in
  pot) pot "$2" ;;
  update)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    pot "$work/meridiana.pot"
    msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-location --width=79 \
      "$root/po/en.po" "$work/meridiana.pot"
    # Texts gone from the sources go from the catalogue too.
    msgattrib --no-obsolete --width=79 -o "$root/po/en.po" "$root/po/en.po"
    msgfmt --statistics -o /dev/null "$root/po/en.po"
    ;;
  *) sed -n '2,8p' "$0" >&2; exit 2 ;;
esac
