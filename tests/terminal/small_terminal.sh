#!/usr/bin/env bash
# A terminal of 80x24, the size of a default xterm or of tmux's pane under
# its status bar: the run goes as in 80x25, without the 25th row (the
# key-label line). Every text screen is the plain host's for the same keys;
# the braille dial fills the 24 rows, its frame whole on every side; Ctrl+T
# still switches the labels, which show as soon as the terminal has its 25th
# row and go when it loses it; an error stop's report and closing pause
# show whole. Fewer rows than 24 get the notice (tests/terminal/resize.sh,
# tests/terminal/endings.sh).
source "$(dirname "$0")/lib/tmux.sh" "$1"
pane_rows=24

plain_screens '45\n12\n90\n10\n1\nsxxx'
start TERM=xterm-256color
wait_for 'LATITUDINE (x) ='
check_screen <(sed -e 's/ *$//' "$work/expected.1" | head -n 9; printf 'LATITUDINE (x) =\n') 'the entry screen'

# The labels switched on: not shown in 24 rows, shown in 25, gone in 24 again.
labels='1       2       3       4       5       6       7       8       9       10'
keys C-t
keys 4
wait_for 'LATITUDINE (x) =  4'
[ "$(tmx display -p -t run '#{window_height}')" = 24 ] || { echo "the pane is not 24 rows" >&2; exit 1; }
resize 80 25
wait_row 25 "$labels"
resize 80 24
wait_until 'the labels gone with the 25th row' eval '! shows "$labels"'
resize 80 25
wait_row 25 "$labels"
keys C-t
wait_row 25 ''
resize 80 24
keys 5 Enter 1 2 Enter 9 0 Enter 1 0 Enter 1 Enter
expect_screen 1 'the plot question in 80x24'

# The dial: the frame drawn round the picture's edge lies in the first and
# the last of the 24 rows, and in the first and last column of each.
keys s
# The frame drawn round the picture's edge: the first row ⡏⠉…⠉⢹, the last
# ⣇⣀…⣀⣸, and in between each row's first character with its left column of
# dots lit (0x47 of the braille block), its last one with its right column
# (0xB8).
dial_whole() {
  screen >"$work/dial"
  python3 -B - "$work/dial" <<'PY'
import sys
rows = open(sys.argv[1], encoding="utf-8").read().splitlines()
top, bottom = "⡏" + "⠉" * 78 + "⢹", "⣇" + "⣀" * 78 + "⣸"
bad = [n + 1 for n, r in enumerate(rows) if len(r) != 80 or (ord(r[0]) - 0x2800) & 0x47 != 0x47
       or (ord(r[-1]) - 0x2800) & 0xB8 != 0xB8]
sys.exit(0 if len(rows) == 24 and rows[0] == top and rows[-1] == bottom and not bad else 1)
PY
}
wait_until 'the dial whole in 24 rows, framed on every side' dial_whole

keys x
expect_screen 3 'the results in 80x24'
keys x
expect_screen 4 'the table in 80x24'
keys x
expect_status 0

# An error stop on the text screen, its report and the closing pause whole.
plain_screens '30.05\n31.25\n100\n3E38\n2\nn'
start TERM=xterm-256color
wait_for 'LATITUDINE (x) ='
keys 3 0 . 0 5 Enter 3 1 . 2 5 Enter 1 0 0 Enter 3 E 3 8 Enter 2 Enter n
# The plain host makes no closing pause: no one at a console to answer it.
{ cat "$work/expected.2"; printf '\nPremere un tasto per tornare al sistema\n'; } >"$work/expected.pause"
expect_screen pause 'the closing pause in 80x24'
keys x
expect_status 1
echo "small terminal: ok"
