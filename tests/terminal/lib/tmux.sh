# Shared by the terminal runs: a private tmux server with one 80x25 session
# named "run", and bounded waits on what it shows (synchronisation only,
# never a timed assertion). Source it with the binary's path as $1.
set -euo pipefail
binary=$(realpath "$1")
socket="meridiana-$(basename "$0" .sh)-$$"
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

# The pane's text, trailing blank rows left out.
screen() { tmux -L "$socket" capture-pane -p -t run | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
keys() { tmux -L "$socket" send-keys -t run "$@"; }

# Starts the program with the environment given (e.g. TERM=xterm); its exit
# status lands in $work/status.
start() {
  rm -f "$work/status"
  tmux -L "$socket" -f /dev/null new-session -d -s run -x 80 -y 25 \
    "$* '$binary'; echo \$? > '$work/status'; sleep 600"
}

# Waits until the screen shows the text.
wait_for() {
  for _ in $(seq 200); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  echo "the screen never showed: $1" >&2
  screen >&2
  exit 1
}

# Waits for the run to end and checks its exit status.
expect_status() {
  for _ in $(seq 200); do [ -s "$work/status" ] && break; sleep 0.05; done
  local status
  status=$(cat "$work/status" 2>/dev/null || echo none)
  if [ "$status" != "$1" ]; then
    echo "exit status $status, expected $1" >&2
    exit 1
  fi
}

# Rows 1 to 9 of the entry screen: the title and the notes.
entry_screen_head() {
  printf '%22s%s\n' '' 'OROLOGIO SOLARE VERTICALE DECLINANTE'
  printf '\n'
  printf '%23s%s\n' '' 'IMMISSIONE DEI DATI'
  printf '\n'
  printf '%s\n' ' NOTA: Tutte le misure angolari devono essere espresse in gradi' \
    '       decimali. I decimali devono essere separati tramite il punto.' \
    '      La latitudine Nord e la longitudine Est si considerano' \
    '      positive. Mentre si considerano negative quelle opposte.'
  printf '\n'
}

# Compares the screen with the expected file; $2 names the screen in the failure.
check_screen() {
  if ! diff -u "$1" <(screen) >"$work/diff"; then
    echo "$2 (expected, then shown):" >&2
    cat "$work/diff" >&2
    exit 1
  fi
}
