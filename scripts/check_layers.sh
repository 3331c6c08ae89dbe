#!/usr/bin/env bash
# Checks the layering rule on a source tree: every file of a room includes
# only its own folder and the folders the rule lets it include. The rule is
# the rooms table of docs/ARCHITECTURE.md (beside this script, whatever tree
# is checked), stated there once; CMake links each room's library by it too.
# tests/ and bench/ are outside the rule. A folder of sources that is no room
# of the table fails too, so a new room cannot slip past the rule unnamed.
# Usage: check_layers.sh [root]: prints each offending include, fails if any.
#        check_layers.sh --rule: prints the rule, a line per room: the folder,
#        then the folders it may include.
set -euo pipefail
table=$(dirname "$0")/../docs/ARCHITECTURE.md

# The rows of the table under the header "| folder | holds | may include |":
# the first cell names the room, the last the rooms it may include.
rule() {
  awk -F'|' '
    /^\| folder \| holds \| may include \|/ { inside = 1; next }
    inside && /^\|---/ { next }
    inside && !/^\|/ { exit }
    inside {
      room = $2; gsub(/[` \/]/, "", room)
      line = room
      n = split($(NF - 1), names, ",")
      for (i = 1; i <= n; i++) {
        name = names[i]; gsub(/[` \/]/, "", name)
        if (name != "" && name != "—") line = line " " name
      }
      print line
    }' "$table"
}

if [ "${1:-}" = --rule ]; then
  rule
  exit
fi
root=${1:-$(dirname "$0")/..}
declare -A allowed=()
while read -r room below; do
  allowed[$room]="$room $below"
done < <(rule)
[ ${#allowed[@]} -gt 0 ] || { echo "no rooms table in $table"; exit 1; }
cd "$root"
exempt=" tests bench build "

status=0
for dir in */; do
  layer=${dir%/}
  [[ $exempt == *" $layer "* || $layer == build* ]] && continue
  files=$(find "$layer" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.inc' \) | sort)
  [ -z "$files" ] && continue
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "$layer/: not a room of the rule in docs/ARCHITECTURE.md"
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
