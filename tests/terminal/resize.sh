#!/usr/bin/env bash
# A terminal made smaller than 80x25 shows the notice; made large enough again
# it shows the screen as it was, and the run goes on where it stood. Then the
# break key ends the entry through the break stop and its closing pause.
source "$(dirname "$0")/lib/tmux.sh" "$1"

resize() { tmux -L "$socket" resize-window -t run -x "$1" -y "$2"; }

# The entry screen up to the latitude prompt, with the entry typed so far.
expected_entry_screen() {
  entry_screen_head
  printf 'LATITUDINE (x) =  %s\n' "$1"
}

start
wait_for 'LATITUDINE (x) ='
keys 4 5
wait_for 'LATITUDINE (x) =  45'

resize 60 20
wait_for 'Finestra troppo piccola: servono 80 x 25 caratteri'
check_screen <(echo 'Finestra troppo piccola: servono 80 x 25 caratteri') 'the notice'
# Too narrow alone is too small as well.
resize 79 30
wait_for 'Finestra troppo piccola'

resize 100 30
wait_for 'LATITUDINE (x) =  45'
check_screen <(expected_entry_screen 45) 'the screen after the terminal grew again'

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
echo "resize: ok"
