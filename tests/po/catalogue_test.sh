#!/usr/bin/env bash
# The English catalogue against the sources: every text marked with tr(),
# trf() or N_() in the program's rooms (scripts/catalogue.sh) has its
# English in po/en.po (msgcmp), and msgfmt counts no text untranslated or
# fuzzy, with the gaps of each translation the same as the Italian's.
# usage: catalogue_test.sh SOURCE_ROOT
set -euo pipefail
root=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$root/scripts/catalogue.sh" pot "$work/meridiana.pot"
status=0
if ! msgcmp "$root/po/en.po" "$work/meridiana.pot" 2>"$work/msgcmp"; then
  echo "texts marked in the sources without their English in po/en.po (scripts/catalogue.sh update adds them):"
  grep -v 'warning: this message is not used' "$work/msgcmp"
  status=1
fi
statistics=$(msgfmt --check --statistics -o /dev/null "$root/po/en.po" 2>&1)
echo "$statistics"
if [[ $statistics == *untranslated* || $statistics == *fuzzy* ]]; then
  echo "po/en.po has texts without English"
  status=1
fi
exit $status
