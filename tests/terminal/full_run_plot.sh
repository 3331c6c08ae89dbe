#!/usr/bin/env bash
# A whole run in a real terminal (tmux), the dial drawn in braille: every
# screen the run waits on must look in the terminal exactly as the plain host
# writes it for the same keys, and the run must end with status 0.
set -euo pipefail
binary=$(realpath "$1")
socket="meridiana-full-$$"
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

screen() { tmux -L "$socket" capture-pane -p -t run | sed -e 's/ *$//' -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
keys() { tmux -L "$socket" send-keys -t run "$@"; }

# The plain host's screens for the same run, one file per awaited screen.
printf '45\n12\n90\n10\n1\nsxxx' | "$binary" >"$work/plain"
awk -v dir="$work" 'BEGIN { n = 1 } /^\f$/ { n++; next } { print > (dir "/expected." n) }' "$work/plain"

# Waits (boundedly) until the terminal shows the expected screen: synchronisation only.
expect_screen() {
  for _ in $(seq 200); do
    screen >"$work/shown"
    cmp -s "$work/shown" "$work/expected.$1" && return 0
    sleep 0.05
  done
  echo "screen $1 differs (expected, then shown):" >&2
  diff -u "$work/expected.$1" "$work/shown" >&2 || true
  exit 1
}

tmux -L "$socket" -f /dev/null new-session -d -s run -x 80 -y 25 \
  "TERM=xterm-256color '$binary'; echo \$? > '$work/status'; sleep 600"
for _ in $(seq 200); do screen | grep -qF 'LATITUDINE (x) =' && break; sleep 0.05; done
keys 4 5 Enter 1 2 Enter 9 0 Enter 1 0 Enter 1 Enter
expect_screen 1
keys s
expect_screen 2   # the dial in braille
keys x
expect_screen 3   # data and results
keys x
expect_screen 4   # the hour-line table
keys x
for _ in $(seq 200); do [ -s "$work/status" ] && break; sleep 0.05; done
status=$(cat "$work/status" 2>/dev/null || echo none)
[ "$status" = 0 ] || { echo "exit status $status, expected 0" >&2; exit 1; }
echo "full run with the plot: ok"
