#!/usr/bin/env bash
# Start-up against a bare ncurses program: 21 starts of each, taken in turn,
# on a fresh 80x25 pseudo-terminal, timed from the fork to the complete first
# screen (the entry screen is complete when its first prompt has arrived), on
# a terminal that answers the device attributes query at once and on one that
# never answers.
# usage: bench/startup.sh [build/meridiana]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "${1:-$here/../build/meridiana}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -Wall -o "$work/bare_ncurses" "$here/bare_ncurses.c" $(pkg-config --cflags --libs ncursesw)
cc -O2 -Wall -o "$work/startup_pty" "$here/startup_pty.c"
for mode in answer silent; do
  "$work/startup_pty" "$mode" 21 "$binary" 'LATITUDINE (x) =' "$work/bare_ncurses" 'bare ncurses ready'
done
