# Shared by the terminal runs: a private tmux server with one 80x25 session
# named "run", and bounded waits on what it shows (synchronisation only,
# never a timed assertion). Source it with the binary's path as $1.
set -euo pipefail
# Every wait is for a condition; its bound only turns a hung run into a
# failure, so it lies far beyond what a sanitizer build needs on a machine
# busy with other builds.
wait_seconds=120
binary=$(realpath "$1")
script_name=$(basename "$0" .sh)
# Every start gets a server of its own: a server just told to go may still
# take a new session on its socket, and then vanish under it.
servers=0
socket="meridiana-$script_name-$$-0"
work=$(mktemp -d)
trap 'stop; rm -rf "$work"' EXIT
# The servers' sockets in this run's own folder, not the shared /tmp/tmux-*:
# no other run, of this build or another, can meet them.
export TMUX_TMPDIR="$work"

tmx() { tmux -L "$socket" "$@"; }
stop() { tmx kill-server 2>/dev/null || true; }

# The pane's text, trailing blank rows left out.
screen() { tmx capture-pane -p -t run | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'; }
keys() { tmx send-keys -t run "$@"; }
row() { screen | sed -n "$1p"; }
resize() { tmx resize-window -t run -x "$1" -y "$2"; }

# Runs the shell command in a fresh server's pane, kept open afterwards;
# the pane is 80 columns by $pane_rows rows (25 unless set).
launch() {
  stop
  servers=$((servers + 1))
  socket="meridiana-$script_name-$$-$servers"
  rm -f "$work/status"
  tmx -f /dev/null new-session -d -s run -x 80 -y "${pane_rows:-25}" "$1; sleep 600"
}

# Starts the program with the environment given (e.g. TERM=xterm); its exit
# status lands in $work/status.
start() { launch "$* '$binary'; echo \$? > '$work/status'"; }

# Everything the program writes from now on, byte for byte, in $work/output.
record_output() {
  tmx pipe-pane -t run  # closes the pipe of an earlier call
  : >"$work/output"
  tmx pipe-pane -t run "cat >> '$work/output'"
}

# The process id of the program: the child of the pane's shell.
program_pid() {
  local pid="" end=$((SECONDS + wait_seconds))
  while [ -z "$pid" ] && ((SECONDS < end)); do
    pid=$(ps -o pid= --ppid "$(tmx display -p -t run '#{pane_pid}')" | head -n 1 | tr -d ' ')
    [ -n "$pid" ] || sleep 0.05
  done
  echo "$pid"
}

# Waits until the command succeeds; $1 says what was awaited.
wait_until() {
  local what=$1 end=$((SECONDS + wait_seconds))
  shift
  while ((SECONDS < end)); do
    "$@" && return 0
    sleep 0.025
  done
  echo "never came: $what" >&2
  screen >&2
  exit 1
}

shows() { screen | grep -qF -- "$1"; }
row_is() { [ "$(row "$1")" = "$2" ]; }
# Waits until the screen shows the text.
wait_for() { wait_until "the screen showing: $1" shows "$1"; }
# Waits until row $1 is exactly $2.
wait_row() { wait_until "row $1 reading '$2'" row_is "$1" "$2"; }

# Waits for the run to end and checks its exit status.
expect_status() {
  local end=$((SECONDS + wait_seconds))
  while [ ! -s "$work/status" ] && ((SECONDS < end)); do sleep 0.025; done
  local status
  status=$(cat "$work/status" 2>/dev/null || echo none)
  if [ "$status" != "$1" ]; then
    echo "exit status $status, expected $1" >&2
    exit 1
  fi
}

# The waiting program sleeps: every one of many looks finds it asleep and,
# where the system shows it, inside a read of standard input, not a timed
# wait or a loop.
expect_blocked() {
  local pid=$1 state call
  blocked() {
    state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) || return 1
    [ "$state" = S ] || return 1
    call=$(cut -d ' ' -f 1,2 "/proc/$pid/syscall" 2>/dev/null) || return 0
    [ "$call" = "0 0x0" ]  # read(0, ...)
  }
  wait_until "the program waiting in a read" blocked
  for _ in $(seq 20); do
    if ! blocked; then
      echo "$2: the program is not blocked in a read (state $state, call ${call:-unknown})" >&2
      exit 1
    fi
  done
}

# The plain host's screens for the keys (printf text), one file per
# awaited screen: $work/expected.1, $work/expected.2 ...
plain_screens() {
  rm -f "$work"/expected.*
  printf "$1" | "$binary" >"$work/plain" || true  # an error stop ends with status 1
  awk -v dir="$work" 'BEGIN { n = 1 } /^\f$/ { n++; next } { print > (dir "/expected." n) }' "$work/plain"
}

# Waits (boundedly) until the terminal shows the plain host's screen $1, blanks
# at the row ends left out: synchronisation only.
expect_screen() {
  local shown="$work/shown" end=$((SECONDS + wait_seconds))
  while ((SECONDS < end)); do
    screen | sed -e 's/ *$//' >"$shown"
    cmp -s "$shown" "$work/expected.$1" && return 0
    sleep 0.025
  done
  echo "${2:-screen $1} differs (expected, then shown):" >&2
  diff -u "$work/expected.$1" "$shown" >&2 || true
  exit 1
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

# Waits (boundedly) until the screen is the expected file, a screen tmux may
# still be drawing when the text awaited before showed up; $2 names the
# screen in the failure.
check_screen() {
  local end=$((SECONDS + wait_seconds))
  cat "$1" >"$work/expected"  # $1 may be a pipe, read once
  until screen | diff -u "$work/expected" - >"$work/diff"; do
    if ((SECONDS >= end)); then
      echo "$2 (expected, then shown):" >&2
      cat "$work/diff" >&2
      exit 1
    fi
    sleep 0.025
  done
}
