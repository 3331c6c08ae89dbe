#!/usr/bin/env bash
# A whole run in a real terminal (tmux), the dial drawn in braille: every
# screen the run waits on must look in the terminal exactly as the plain host
# writes it for the same keys, and the run must end with status 0.
source "$(dirname "$0")/lib/tmux.sh" "$1"

# The plain host's screens for the same run, one file per awaited screen.
printf '45\n12\n90\n10\n1\nsxxx' | "$binary" >"$work/plain"
awk -v dir="$work" 'BEGIN { n = 1 } /^\f$/ { n++; next } { print > (dir "/expected." n) }' "$work/plain"

# Waits (boundedly) until the terminal shows the expected screen: synchronisation only.
expect_screen() {
  for _ in $(seq 200); do
    screen | sed -e 's/ *$//' >"$work/shown"
    cmp -s "$work/shown" "$work/expected.$1" && return 0
    sleep 0.05
  done
  echo "screen $1 differs (expected, then shown):" >&2
  diff -u "$work/expected.$1" "$work/shown" >&2 || true
  exit 1
}

start TERM=xterm-256color
wait_for 'LATITUDINE (x) ='

keys 4 5 Enter 1 2 Enter 9 0 Enter 1 0 Enter 1 Enter
expect_screen 1
keys s
expect_screen 2   # the dial in braille
keys x
expect_screen 3   # data and results
keys x
expect_screen 4   # the hour-line table
keys x
expect_status 0
echo "full run with the plot: ok"
