#!/usr/bin/env bash
# The sixel bytes of the latitude-45 plot as the program sends it, against
# img2sixel -E size -p 4 (libsixel-bin) on the same scaled pixels, at the
# sizes of an 80x24-cell area of common cell sizes. Needs a build made with
# -DMERIDIANA_BENCH=ON (./test.sh makes one in build/).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target sixel_bytes >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-10s %10s %22s\n' size program 'img2sixel -E size -p 4'
for size in 533x384 600x432 800x576 1280x960; do
  ours=$("$build/sixel_bytes" tests/data/plot/south_wall.rle "$work/plot.ppm" "${size%x*}" "${size#*x}")
  theirs=$(img2sixel -E size -p 4 "$work/plot.ppm" | wc -c)
  printf '%-10s %10s %22s\n' "$size" "$ours" "$theirs"
done
