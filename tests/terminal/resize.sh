#!/usr/bin/env bash
# A terminal made smaller than 80x25 shows the notice; made large enough again
# it shows the screen as it was, and the run goes on where it stood. Then the
# break key ends the entry through the break stop and its closing pause.
set -euo pipefail
binary=$(realpath "$1")
socket="meridiana-resize-$$"
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

screen() { tmux -L "$socket" capture-pane -p -t run | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
# Waits (boundedly) until the screen shows the text: synchronisation only.
wait_for() {
  for _ in $(seq 200); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  echo "the screen never showed: $1" >&2
  screen >&2
  exit 1
}
keys() { tmux -L "$socket" send-keys -t run "$@"; }
resize() { tmux -L "$socket" resize-window -t run -x "$1" -y "$2"; }
check_screen() {
  if ! diff -u "$1" <(screen) >"$work/diff"; then
    echo "$2 (expected, then shown):" >&2
    cat "$work/diff" >&2
    exit 1
  fi
}

# The entry screen up to the latitude prompt, with the entry typed so far.
expected_entry_screen() {
  printf '%22s%s\n' '' 'OROLOGIO SOLARE VERTICALE DECLINANTE'
  printf '\n'
  printf '%23s%s\n' '' 'IMMISSIONE DEI DATI'
  printf '\n'
  printf '%s\n' ' NOTA: Tutte le misure angolari devono essere espresse in gradi' \
    '       decimali. I decimali devono essere separati tramite il punto.' \
    '      La latitudine Nord e la longitudine Est si considerano' \
    '      positive. Mentre si considerano negative quelle opposte.'
  printf '\n'
  printf 'LATITUDINE (x) =  %s\n' "$1"
}

tmux -L "$socket" -f /dev/null new-session -d -s run -x 80 -y 25 \
  "'$binary'; echo \$? > '$work/status'; sleep 600"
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
for _ in $(seq 200); do [ -s "$work/status" ] && break; sleep 0.05; done
status=$(cat "$work/status" 2>/dev/null || echo none)
if [ "$status" != 130 ]; then
  echo "exit status $status, expected 130 (the break stop)" >&2
  exit 1
fi
echo "resize: ok"
