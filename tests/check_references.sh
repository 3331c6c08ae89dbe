#!/usr/bin/env bash
# Makes the reference data again from the reference scripts and fails when it
# is not, byte for byte, what tests/data and tests/geometry hold: the suite
# compares the program against data that the scripts, not hand edits, made.
# The three scripts run side by side.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
python=${PYTHON:-/usr/bin/python3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$python" -B "$root/tests/geometry/reference_geometry.py" >"$out/reference_cases.inc" &
geometry=$!
"$python" -B "$root/tests/app/reference_screens.py" --out "$out/screens" &
screens=$!
"$python" -B "$root/tests/app/reference_plot.py" --out "$out/plot_reference" &
plot=$!
status=0
for job in $geometry $screens $plot; do wait "$job" || status=1; done
[ $status -eq 0 ] || { echo "a reference script failed"; exit 1; }

diff -u "$root/tests/geometry/reference_cases.inc" "$out/reference_cases.inc" || status=1
diff -ru "$root/tests/data/screens" "$out/screens" || status=1
diff -ru "$root/tests/data/plot_reference" "$out/plot_reference" || status=1
if [ $status -ne 0 ]; then
  echo "the committed reference data differs from what the scripts make (see above);"
  echo "run the scripts to write it again, or mend the script that changed"
fi
exit $status
