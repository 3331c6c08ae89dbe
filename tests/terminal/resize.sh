#!/usr/bin/env bash
# The terminal changes size at every kind of wait: during an entry, at the
# plot question, under the braille dial, on the results and table screens and
# in the closing pause of an error stop. Too small (down to 1x1, and 80x23), it
# shows the notice; 80x24 and larger again (up to far beyond 80x25), it shows
# the screen as it was, the dial whole, and the run goes on where it stood.
# Then the break key ends an entry through the break stop and its closing
# pause.
source "$(dirname "$0")/lib/tmux.sh" "$1"

notice='Finestra troppo piccola: servono 80 x 24 caratteri. Ctrl+C per uscire'

# The entry screen up to the latitude prompt, with the entry typed so far.
expected_entry_screen() {
  entry_screen_head
  printf 'LATITUDINE (x) =  %s\n' "$1"
}

# Many sizes in one go, faster than the program can draw, ending at 80x25.
resize_storm() {
  tmx resize-window -t run -x 1 -y 1 \; resize-window -t run -x 500 -y 200 \; \
    resize-window -t run -x 79 -y 25 \; resize-window -t run -x 2 -y 2 \; \
    resize-window -t run -x 300 -y 100 \; resize-window -t run -x 80 -y 24 \; \
    resize-window -t run -x 80 -y 25
}

# The screen comes back the same after each kind of resize; $1 names it.
survives_resizes() {
  screen >"$work/before"
  # In 1x1 ncurses cannot keep even the notice's first letter (the only cell
  # is also the last): the bytes sent show the run drew it.
  record_output
  resize 1 1
  wait_until "$1: the notice drawn in 1x1" grep -aq F "$work/output"
  resize 80 25
  wait_until "$1 back after 1x1" eval 'screen | cmp -s - "$work/before"'
  resize 400 150
  wait_until "$1 the same in a huge terminal" eval 'screen | cmp -s - "$work/before"'
  resize_storm
  wait_until "$1 back after a storm of resizes" eval 'screen | cmp -s - "$work/before"'
}

start
wait_for 'LATITUDINE (x) ='
keys 4 5
wait_for 'LATITUDINE (x) =  45'

resize 80 20
wait_for "$notice"
check_screen <(echo "$notice") 'the notice'
# Too narrow alone is too small as well, and so are 23 rows.
resize 79 30
wait_for 'Finestra troppo piccola'
resize 100 30
wait_for 'LATITUDINE (x) =  45'
resize 80 23
wait_for 'Finestra troppo piccola'
# 24 rows are enough: the screen without its 25th row, the key-label line.
resize 80 24
wait_for 'LATITUDINE (x) =  45'
check_screen <(expected_entry_screen 45) 'the screen in 80x24'

resize 100 30
wait_for 'LATITUDINE (x) =  45'
check_screen <(expected_entry_screen 45) 'the screen after the terminal grew again'
survives_resizes 'the entry'

# The run resumes: the entry goes on, then Ctrl+C stops it.
keys .5
wait_for 'LATITUDINE (x) =  45.5'
keys C-c
wait_for 'Premere un tasto per tornare al sistema'
{
  expected_entry_screen '45.5*Interruzione*'
  printf '%s\n' 'Premere un tasto per tornare al sistema'
} >"$work/stopped"
check_screen "$work/stopped" 'the break stop'
keys x
expect_status 130

# Every screen of a whole run with the dial, against the plain host's.
plain_screens '45\n12\n90\n10\n1\nsxxx'
start TERM=xterm-256color
wait_for 'LATITUDINE (x) ='
keys 4 5 Enter 1 2 Enter 9 0 Enter 1 0 Enter 1 Enter
expect_screen 1 'the plot question'
survives_resizes 'the plot question'
keys s
expect_screen 2 'the dial'
survives_resizes 'the dial'
expect_screen 2 'the dial after the resizes'
keys x
expect_screen 3 'the results'
survives_resizes 'the results'
keys x
expect_screen 4 'the table'
survives_resizes 'the table'
keys x
expect_status 0

# The closing pause of an error stop: the oblique gnomon overflows.
start TERM=xterm-256color
wait_for 'LATITUDINE (x) ='
keys 3 0 . 0 5 Enter 3 1 . 2 5 Enter 1 0 0 Enter 3 E 3 8 Enter 2 Enter n
wait_for 'Premere un tasto per tornare al sistema'
survives_resizes 'the closing pause'
keys x
expect_status 1
echo "resize: ok"
