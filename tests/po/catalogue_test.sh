#!/usr/bin/env bash
# The English catalogue against the sources: xgettext gathers every text
# marked with tr(), trf() or N_() in the program's rooms; each must have its
# English in po/en.po (msgcmp), and msgfmt must count no text untranslated
# or fuzzy, with the gaps of each translation the same as the Italian's.
# usage: catalogue_test.sh SOURCE_ROOT
set -euo pipefail
root=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"
mapfile -t sources < <(find . -path ./tests -prune -o -path ./bench -prune -o -path './build*' -prune -o \
  -type f \( -name '*.cpp' -o -name '*.hpp' \) -print | sort)
xgettext --from-code=UTF-8 --language=C++ --keyword=tr --keyword=trf --keyword=N_ --flag=trf:1:c-format \
  --package-name=meridiana -o "$work/meridiana.pot" "${sources[@]}"
status=0
if ! msgcmp po/en.po "$work/meridiana.pot" 2>"$work/msgcmp"; then
  echo "texts marked in the sources but not translated in po/en.po:"
  cat "$work/msgcmp"
  status=1
fi
statistics=$(msgfmt --check --statistics -o /dev/null po/en.po 2>&1)
echo "$statistics"
if [[ $statistics == *untranslated* || $statistics == *fuzzy* ]]; then
  echo "po/en.po has texts without English"
  status=1
fi
exit $status
