#!/usr/bin/env bash
# Every key of the entry and its control-key equivalent, under the terminal
# descriptions a user of tmux or screen meets (tmux sends xterm's sequences
# whatever TERM says): each acts on "123" typed at the latitude prompt, a
# letter typed after it shows where the cursor went. The keys that only sound
# the bell must sound it, once each, and nothing else may. Then, once: a
# pasted burst with characters the code page has and has not, a paste far
# longer than an entry may be, bytes that are no UTF-8, and Ctrl+C at the plot question, which is a
# key like any other there and draws the dial.
source "$(dirname "$0")/lib/tmux.sh" "$1"

prompt='LATITUDINE (x) =  '
# The entry after the keys and a letter; "x" stands for the letter. Then the
# tmux keys (after "123"). Cases in a row differ in the letter, so a check
# never passes on the screen the case before left.
cases=(
  '12x|Left' '12x|C-]'
  '123 x|Right' '123 x|C-\'
  'x23|Home' 'x23|C-k'
  '123x|Home End' '123x|Home C-n'
  'x23|C-Left' 'x23|C-b'
  '123x|Home C-Right' '123x|Home C-f'
  'x|Home C-End' 'x|Home C-e'
  'x|C-u'
  '123     x|Tab' '123     x|C-i'
  'x123|Home IC' 'x123|Home C-r'
  '12x|BSpace' '12x|C-h'
  'x3|Home DC'
  '123x|C-j'
  '123x|F1' '123x|F5' '123x|F12'
  # Stored as the code page's pictures, not flow control or suspension.
  '123‼x|C-s' '123◄x|C-q' '123→x|C-z'
)
# Each of these sounds the bell and changes nothing; the second row are keys
# the editor has no use for, which must come as one key, not as stray bytes.
bell_keys=(Up Down 'C-^' 'C-_' PPage NPage C-Home C-NPage M-a M-Z M-5
  S-Left C-Up M-Left S-F3 C-DC BTab M-Enter)
letters=abcdefghijklmnopqrstuvwyz

bells() { tr -cd '\a' <"$work/output" | wc -c; }
sent() { grep -aqF -- "$1" "$work/output"; }

key_table() {
  local term=$1 i=0 expected keys_after
  start "TERM=$term"
  wait_for 'LATITUDINE (x) ='
  record_output
  for case in "${cases[@]}" "${bell_keys[@]/#/123x|}"; do
    expected=${case%%|*}
    keys_after=${case#*|}
    local letter=${letters:$((i++ % ${#letters})):1}
    # shellcheck disable=SC2086  # the keys are words
    keys C-u 1 2 3 $keys_after "$letter"
    wait_until "TERM=$term, 123 then $keys_after: '${expected/x/$letter}'" row_is 10 "$prompt${expected/x/$letter}"
  done
  # Esc alone: a key right behind it would make it Alt with that key.
  keys C-u 1 2 3
  wait_row 10 "${prompt}123"
  keys Escape
  wait_row 10 'LATITUDINE (x) ='
  keys x
  wait_row 10 "${prompt}x"
  # Ctrl+T shows the key labels on row 25 and hides them again.
  keys C-t
  wait_row 25 "$(printf '%-8s' 1 2 3 4 5 6 7 8 9)10"
  keys C-t
  wait_row 25 ''
  # Ctrl+M is Enter.
  keys C-u 4 5 C-m
  wait_for "${prompt}45       LONGITUDINE (x) ="
  wait_until "TERM=$term: the longitude prompt sent" sent 'LONGITUDINE (x) ='
  if [ "$(bells)" != "${#bell_keys[@]}" ]; then
    echo "TERM=$term: $(bells) bells, expected ${#bell_keys[@]}" >&2
    exit 1
  fi
}

key_table screen
key_table tmux-256color
key_table xterm-256color

# A typed character sends only itself: whatever else goes out is control
# (the cursor's place and the like), no text of the screen again.
longitude="${prompt}45       LONGITUDINE (x) = "
record_output
keys 7
wait_row 10 "${longitude}7"
wait_until 'the 7 sent' grep -aq 7 "$work/output"
text=$(sed -e $'s/\e\\[[0-9;?]*[ -/]*[@-~]//g' "$work/output" | tr -d '\000-\037')
[ "$text" = 7 ] || { echo "typing 7 sent the text '$text'" >&2; exit 1; }
keys BSpace
wait_row 10 "${longitude% }"

# Pasted text at the longitude prompt: é and ü are in the code page, the
# emoji and the euro sign are not and are refused with the bell.
record_output
keys -l '1é2😀3ü€4'
wait_row 10 "${longitude}1é23ü4"
wait_until 'the bells of the refused characters' eval '[ "$(bells)" = 2 ]'
# 300 digits at once: the entry stops at 255 (35 on the prompt's row, two
# full rows, 60 on the fourth) and each refused digit rings.
keys C-u
tmx set-buffer -- "$(printf '%0300d' 0)"
tmx paste-buffer -t run
digits() { printf "%0$1d" 0; }
wait_row 13 "$(digits 60)"
[ "$(row 10)" = "$longitude$(digits 35)" ] && [ "$(row 11)" = "$(digits 80)" ] && [ "$(row 12)" = "$(digits 80)" ] ||
  { echo 'the long paste is not 255 digits' >&2; screen >&2; exit 1; }
wait_until 'a bell for each of the 45 digits too many' eval '[ "$(bells)" = 47 ]'

# Bytes that are no UTF-8 (a terminal set to another encoding, a cut
# character, an arrow inside one): each is a refused key, and every key
# after it still comes through.
keys C-u 1
keys -H ff 80 c3 41 e2 82 ed a0 80 c0 af e2
keys End 2
wait_row 10 "${longitude}1A2"

# Ctrl+C at the plot question answers it: not n, so the dial is drawn.
keys C-u 1 2 Enter 9 0 Enter 1 0 Enter 1 Enter
wait_for 'II calcolatore e dotato di scheda grafica (s/n)'
keys C-c
wait_for '⣀⣀⣀⣀'
keys x
wait_for '* premere un tasto per continuare a'
keys x
wait_for '* fine *'
keys x
expect_status 0
echo "keys: ok"
