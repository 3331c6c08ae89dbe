#!/usr/bin/env bash
# A whole run in a real terminal (tmux), the dial drawn in braille: every
# screen the run waits on must look in the terminal exactly as the plain host
# writes it for the same keys, and the run must end with status 0.
source "$(dirname "$0")/lib/tmux.sh" "$1"

plain_screens '45\n12\n90\n10\n1\nsxxx'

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
