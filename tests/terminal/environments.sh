#!/usr/bin/env bash
# Unusual surroundings. TERM unset, empty or unknown here: the run uses a
# plain VT220 description and works, editing keys included; TERM=linux and
# NO_COLOR work, with colours only where they belong. TERM=dumb cannot place
# the cursor: the screens come as text, the prompt before each typed line and
# a key taking a whole line. With only one of standard input and output a
# terminal, or input from /dev/null, the plain host runs and still reads keys.
source "$(dirname "$0")/lib/tmux.sh" "$1"

expected_entry_screen() {
  entry_screen_head
  printf 'LATITUDINE (x) =%s\n' "$1"
}

# A colour other than the terminal's own anywhere on the screen.
coloured() { tmx capture-pane -e -p -t run | grep -aqE $'\e\\[[0-9;]*(3[0-7]|4[0-7]|9[0-7])m'; }

while IFS='|' read -r environment colours; do
  start "$environment"
  wait_for 'LATITUDINE (x) ='
  check_screen <(expected_entry_screen '') "$environment: the entry screen"
  if [ "$colours" = colours ] && ! coloured; then
    echo "$environment: no colours" >&2
    exit 1
  elif [ "$colours" = none ] && coloured; then
    echo "$environment: colours where the terminal's own belong" >&2
    exit 1
  fi
  keys x 5 Home DC IC 4 End
  wait_row 10 'LATITUDINE (x) =  45'
  keys C-c
  wait_for 'LATITUDINE (x) =  45*Interruzione*'
  keys x
  expect_status 130
done <<'EOF'
env -u TERM|none
TERM=|none
TERM=no-such-terminal|none
TERM=linux|colours
TERM=xterm-256color|colours
NO_COLOR=1 TERM=xterm-256color|none
EOF

# A dumb terminal: the terminal's line editing, the screen before each line.
start TERM=dumb
wait_for 'LATITUDINE (x) ='
keys 4 5 Enter
wait_for 'LATITUDINE (x) =  45       LONGITUDINE (x) ='
keys 1 2 Enter 9 0 Enter 1 0 Enter 1 Enter
wait_for 'II calcolatore e dotato di scheda grafica (s/n)'
# "nope": the n answers, the rest of the line goes with it, and the results
# screen waits for a line of its own.
pid=$(program_pid)
keys n o p e Enter
wait_for '* premere un tasto per continuare a'
expect_blocked "$pid" 'TERM=dumb, the results after "nope"'
keys Enter
wait_for '* fine *'
keys Enter
expect_status 0

# Output to a file, keys from the terminal: the run is on the terminal, and
# the file is what the plain host writes for the same answers from a pipe.
# The keys wait for the entry screen: typed before the run has the terminal
# in its own modes, the line discipline would turn each Enter into a line feed.
printf '45\n12\n90\n10\n1\nn\n\n' | "$binary" >"$work/piped"
launch "TERM=xterm-256color '$binary' > '$work/filed'; echo \$? > '$work/status'"
wait_for 'LATITUDINE (x) ='
keys 4 5 Enter 1 2 Enter 9 0 Enter 1 0 Enter 1 Enter n o Enter Enter Enter
expect_status 0
cmp "$work/piped" "$work/filed" || { echo 'output to a file differs from the plain host' >&2; exit 1; }

# Keys from a pipe, screens to the terminal: text, no screen handling.
launch "printf '45\n12\n90\n10\n1\nnxx' | TERM=xterm-256color '$binary'; echo \$? > '$work/status'"
expect_status 0
wait_for '* fine *'
[ "$(tmx display -p -t run '#{alternate_on}')" = 0 ] || { echo 'a pipe of keys took the alternate screen' >&2; exit 1; }

# Nothing to read: the entry ends as by the break key.
launch "TERM=xterm-256color '$binary' < /dev/null; echo \$? > '$work/status'"
expect_status 130
wait_for 'LATITUDINE (x) =  *Interruzione*'
echo "environments: ok"
