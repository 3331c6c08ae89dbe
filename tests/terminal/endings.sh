#!/usr/bin/env bash
# Every way a run ends leaves the terminal as it found it: SIGTERM, SIGHUP
# and SIGQUIT during an entry (in insert mode, with the block cursor up) and
# under the dial, the break stop, a normal end and Ctrl+C under the notice of
# a terminal too small. Afterwards, in the same
# pane, the terminal modes are those of the start (stty -a), the cursor is
# visible, the cursor keys, keypad and alternate screen are back to normal,
# and the cursor's shape was last set to the terminal's own. A waiting run
# sleeps in a read at every kind of wait; a stop (SIGTSTP) hands the
# terminal back to the shell and takes it again on resume; a closed terminal (the pane
# killed) ends it with status 129 instead of leaving it spinning.
source "$(dirname "$0")/lib/tmux.sh" "$1"

# The program between two stty -a of the same pane, and a mark after them.
# tmux reads the pane and feeds the recording on its own time: once the
# mark is on the screen and in the recording, so is all the run wrote.
between_stty="stty -a > '$work/before'; TERM=xterm-256color '$binary'; echo \$? > '$work/status'; stty -a > '$work/after'; printf 'run-%s\\n' over"
start_between_stty() {
  rm -f "$work/before" "$work/after"
  launch "$between_stty"
  record_output
  wait_for 'LATITUDINE (x) ='
}

# The state after the run; $1 names the ending.
expect_restored() {
  wait_for 'run-over'
  wait_until "$1: the recording up to the mark" grep -q 'run-over' "$work/output"
  if ! diff -u "$work/before" "$work/after" >&2; then
    echo "$1: the terminal modes were not put back (before, then after)" >&2
    exit 1
  fi
  # Cursor visible; cursor keys, keypad, alternate screen and insert mode off.
  local flags
  flags=$(tmx display -p -t run '#{cursor_flag}#{keypad_cursor_flag}#{keypad_flag}#{alternate_on}#{insert_flag}')
  if [ "$flags" != 10000 ]; then
    echo "$1: cursor, cursor keys, keypad, alternate screen, insert mode: $flags, expected 10000" >&2
    exit 1
  fi
  local shape
  shape=$(grep -ao $'\e\\[[0-9] q' "$work/output" | tail -n 1 | cat -v)
  if [ "$shape" != '^[[0 q' ]; then
    echo "$1: the cursor's shape was last set by '$shape', not reset" >&2
    exit 1
  fi
}

to_the_dial() {
  keys 4 5 Enter 1 2 Enter 9 0 Enter 1 0 Enter 1 Enter s
  wait_for '⣀⣀⣀⣀'
}

signal_number() { kill -l "$1"; }
for sig in TERM HUP QUIT; do
  start_between_stty
  keys 4 5 Home IC
  wait_until 'the block cursor' grep -aq $'\e\\[2 q' "$work/output"
  kill -"$sig" "$(program_pid)"
  expect_status $((128 + $(signal_number "$sig")))
  expect_restored "SIG$sig during an entry"

  start_between_stty
  to_the_dial
  kill -"$sig" "$(program_pid)"
  expect_status $((128 + $(signal_number "$sig")))
  expect_restored "SIG$sig under the dial"
done

start_between_stty
keys 4 5 Home IC C-c
wait_for 'Premere un tasto per tornare al sistema'
keys x
expect_status 130
expect_restored 'the break stop'

# A normal end, asleep at every wait on the way.
start_between_stty
pid=$(program_pid)
expect_blocked "$pid" 'the entry'
keys 4 5 Enter 1 2 Enter 9 0 Enter 1 0 Enter 1 Enter
wait_for 'II calcolatore e dotato di scheda grafica (s/n)'
expect_blocked "$pid" 'the plot question'
keys s
wait_for '⣀⣀⣀⣀'
expect_blocked "$pid" 'the dial'
keys x
wait_for '* premere un tasto per continuare a'
expect_blocked "$pid" 'the results'
keys x
wait_for '* fine *'
expect_blocked "$pid" 'the table'
resize 60 20
wait_for 'Finestra troppo piccola'
expect_blocked "$pid" 'the notice'
resize 80 25
wait_for '* fine *'
keys x
expect_status 0
expect_restored 'a normal end'

# Under the notice of a terminal too small keys are dropped, but Ctrl+C,
# which the notice names, ends the run at once.
# The pane has 23 rows from the start, for the two stty -a to agree.
pane_rows=23 launch "$between_stty"
record_output
wait_for 'Ctrl+C per uscire'
keys q x Enter 4 5
keys C-c
expect_status 130
expect_restored 'Ctrl+C under the notice'

# A stop from outside (Ctrl+Z is a key), in a shell with job control: while
# stopped the terminal is the shell's, back in the foreground the entry is
# as it was, block cursor and all.
launch "exec env -i PATH=/usr/bin:/bin TERM=xterm-256color bash --norc --noprofile -i"
record_output
keys "stty -a > '$work/before'; '$binary'" Enter
wait_for 'LATITUDINE (x) ='
keys 4 5 Home IC
wait_until 'the block cursor' grep -aq $'\e\\[2 q' "$work/output"
kill -TSTP "$(program_pid)"
wait_for 'Stopped'
rm -f "$work/after"  # the last run's
keys "stty -a > '$work/after'; printf 'run-%s\\n' over" Enter
expect_restored 'SIGTSTP'
: >"$work/output"
keys "fg; echo \$? > '$work/status'" Enter
wait_until 'the block cursor back' grep -aq $'\e\\[2 q' "$work/output"
wait_for 'LATITUDINE (x) =  45'
keys 9
wait_for 'LATITUDINE (x) =  945'
keys C-c
wait_for 'Premere un tasto per tornare al sistema'
keys x
expect_status 130

# The pane goes under a run waiting in the closing pause, and under one
# waiting in an entry. The shell ignores the hangup, so it lives to tell the
# status; a second window keeps the server up.
for wait in pause entry; do
  launch "trap '' HUP TERM; TERM=xterm-256color '$binary'; echo \$? > '$work/status'"
  tmx new-window -d -t run: 'sleep 600'
  wait_for 'LATITUDINE (x) ='
  if [ "$wait" = pause ]; then
    keys 4 C-c
    wait_for 'Premere un tasto per tornare al sistema'
  fi
  pid=$(program_pid)
  expect_blocked "$pid" "the $wait"
  tmx kill-pane -t run:0
  expect_status 129
  wait_until "the program gone after the $wait" eval '! ps -o stat= -p "$pid" | grep -qv Z'
done
echo "endings: ok"
