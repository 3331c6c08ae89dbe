#!/usr/bin/env bash
# Checks the layering rule on a source tree: every file of a layer includes
# only its own folder and the folders of the layers below it. tests/, bench/
# and main.cpp are outside the rule. A folder of sources that is no layer here
# fails too, so a new layer cannot slip past the rule unnamed.
# Usage: check_layers.sh [root]; prints each offending include, fails if any.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

# What each layer may include, itself included.
declare -A allowed=(
  [core]="core"
  [geometry]="core geometry"
  [console]="core console"
  [graphics]="core graphics"
  [drawing]="core geometry drawing"
  [app]="core geometry console graphics drawing app"
  [platform]="core geometry console graphics drawing app platform"
)
exempt=" tests bench build "

status=0
for dir in */; do
  layer=${dir%/}
  [[ $exempt == *" $layer "* || $layer == build* ]] && continue
  files=$(find "$layer" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.inc' \) | sort)
  [ -z "$files" ] && continue
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "$layer/: not a layer of the rule in scripts/check_layers.sh"
    status=1
    continue
  fi
  for file in $files; do
    while IFS= read -r target; do
      folder=${target%%/*}
      if [[ $target != */* || " ${allowed[$layer]} " != *" $folder "* ]]; then
        echo "$file includes $target"
        status=1
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
  done
done
exit $status
