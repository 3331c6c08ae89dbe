#!/usr/bin/env bash
# The entry screen in a real terminal (tmux), typed with the editing keys:
# Home, End, Ctrl+Left, Ins, Del, Esc and Backspace, under the entry tmux
# gives its panes and under xterm's (which names Home and End otherwise).
source "$(dirname "$0")/lib/tmux.sh" "$1"

# Rows 1 to 21 of the entry screen with a two-character latitude entry.
expected_entry_screen() {
  entry_screen_head
  printf '%s\n' 'LATITUDINE (x) =  45       LONGITUDINE (x) = 12'
  printf '\n'
  printf '%s\n' "NOTA : L'azimut della parete e' l'angolo (misurato in senso orario)" \
    '       compreso tra la direzione de  Nord e  a base della parete' \
    '       stessa.'
  printf '\n'
  printf '%s\n' '       AZIMUT della PARETE (x) = 90' \
    ' LUNGHEZZA dello GNOMONE PERPENDICOLARE (cm) = 10'
  printf '\n'
  printf '%s\n' "       FUSO ORARIO (per L'Italia il valore e' 1 ) = 1"
  printf '\n'
  printf '%s\n' 'II calcolatore e dotato di scheda grafica (s/n)'
}

# The longitude's entry empty again.
longitude_empty() { screen | grep -q 'LONGITUDINE (x) = *$'; }

run_with_term() {
  local term=$1
  start "TERM=$term"
  wait_for 'LATITUDINE (x) ='
  # Latitude: x5, Home, Del -> 5; Ins, 4 -> 45 (inserted); End, Enter.
  keys x 5 Home DC IC 4 End Enter
  wait_for 'LONGITUDINE (x) ='
  # Longitude: 123, Esc clears it. Esc must come alone: a key already
  # waiting after it would make it Alt with that key.
  keys 1 2 3
  wait_for 'LONGITUDINE (x) = 123'
  keys Escape
  wait_until 'the longitude cleared by Esc' longitude_empty
  # 1299, Backspace -> 129; Ctrl+Left to its start, End, Backspace -> 12.
  keys 1 2 9 9 BSpace C-Left End BSpace Enter
  wait_for 'AZIMUT della PARETE (x) ='
  keys 9 0 Enter 1 0 Enter 1 Enter
  wait_for 'II calcolatore e dotato di scheda grafica (s/n)'
  check_screen <(expected_entry_screen) "TERM=$term: the entry screen"
  # Through the remaining screens to the end of the run.
  keys n
  wait_for '* premere un tasto per continuare a'
  keys x
  wait_for '* fine *'
  keys x
  expect_status 0
  tmux -L "$socket" kill-server
}

run_with_term screen
run_with_term xterm-256color
echo "editing keys: ok"
