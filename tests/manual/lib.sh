# Shared by the checks by hand in real terminals (sourced, not run): an X
# server of its own, one terminal at a time started on the program, keys
# typed with xdotool, screenshots of the whole screen.
# Needs: apt-get install xvfb xdotool x11-apps imagemagick xterm mlterm kitty
# kitty draws with OpenGL: under Xvfb it runs on mesa's software renderer.

manual_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
manual_work=$(mktemp -d)
export DISPLAY=:${MANUAL_DISPLAY:-77}
export LIBGL_ALWAYS_SOFTWARE=1

# The X server, stopped with everything started here when the script ends.
start_x() {
    Xvfb "$DISPLAY" -screen 0 1600x1200x24 >/dev/null 2>&1 &
    manual_xvfb=$!
    trap 'stop_terminal; kill $manual_xvfb 2>/dev/null; rm -rf "$manual_work"' EXIT
    sleep 1
}

# start_terminal KIND COLUMNS ROWS COMMAND: KIND is xterm (as a VT340), mlterm
# or kitty. The command runs in sh; its pid lands in $manual_work/pid.
start_terminal() {
    local kind=$1 columns=$2 rows=$3 command="echo \$\$ > $manual_work/pid; exec $4"
    rm -f "$manual_work/pid"
    case $kind in
        # xterm's own resources otherwise (16 colour registers, at most a
        # 1000x1000 sixel), as a user has them.
        xterm) xterm -ti vt340 -geometry "${columns}x$rows" -fa Monospace -fs 10 -e sh -c "$command" & ;;
        mlterm) mlterm -g "${columns}x$rows" -e sh -c "$command" & ;;
        kitty) kitty -o remember_window_size=no -o "initial_window_width=${columns}c" \
                   -o "initial_window_height=${rows}c" -o font_size=10 -e sh -c "$command" \
                   2>"$manual_work/kitty.log" & ;;
        *) echo "unknown terminal $kind" >&2; return 2 ;;
    esac
    manual_terminal=$!
    local i
    for i in $(seq 50); do [ -s "$manual_work/pid" ] && break; sleep 0.1; done
    program=$(cat "$manual_work/pid")
    manual_window=$(xdotool search --pid "$manual_terminal" 2>/dev/null | tail -1)
    [ -n "$manual_window" ] || manual_window=$(xdotool search --class "$kind" | tail -1)
    xdotool windowfocus --sync "$manual_window" 2>/dev/null || true
    sleep "${MANUAL_SETTLE:-1.5}"
}

# start_in_shell KIND COLUMNS ROWS BINARY: the program started from an
# interactive shell in the terminal, as a user starts it, so that a stop
# really stops it and the shell takes the terminal meanwhile (started by the
# terminal itself, the program would be an orphaned process group, which
# the kernel never stops); its pid in $program.
start_in_shell() {
    MANUAL_SETTLE=0.5 start_terminal "$1" "$2" "$3" "env PS1='$ ' bash --norc --noprofile -i"
    local shell=$program i
    xdotool type --delay 20 "$4"
    xdotool key Return
    for i in $(seq 50); do program=$(pgrep -n -P "$shell") && break; sleep 0.1; done
    sleep "${MANUAL_SETTLE:-1.5}"
}

stop_terminal() {
    [ -n "${manual_terminal:-}" ] || return 0
    kill "$manual_terminal" 2>/dev/null || true
    wait "$manual_terminal" 2>/dev/null || true
    manual_terminal=
}

# keys NAME...: xdotool key names, one key press each, to the focused window.
keys() {
    local k
    for k in "$@"; do xdotool key --delay 30 "$k"; done
}

# type_site LATITUDE LONGITUDE AZIMUTH GNOMON TIME_ZONE: each number typed
# and ended with Enter.
type_site() {
    local n
    for n in "$@"; do xdotool type --delay 30 "$n"; xdotool key Return; done
}

# shot NAME: the whole screen into $manual_work/NAME.png, kept in
# ${MANUAL_SHOTS:-.} as well so that it can be looked at.
shot() {
    sleep "${2:-1.5}"
    import -window root "$manual_work/$1.png"
    mkdir -p "${MANUAL_SHOTS:-.}"
    cp "$manual_work/$1.png" "${MANUAL_SHOTS:-.}/$1.png"
}

# compare NAME SITE...: the picture in shot NAME against the expected plot.
compare() {
    local name=$1
    shift
    printf '%-24s ' "$name"
    python3 -B "$manual_here/compare_picture.py" "$manual_work/$name.png" "$@"
}

# clean NAME: no pixel of the picture's colours left in shot NAME.
clean() {
    printf '%-24s ' "$1"
    python3 -B "$manual_here/compare_picture.py" --clean "$manual_work/$1.png"
}
