#!/usr/bin/env bash
# Checks by hand (not part of the suite: it needs an X server) that the
# editing keys of the README's table act as documented in real terminals,
# pressed as a user presses them (xdotool key names), and that no answer to
# the start-up probe ever lands in an entry: the first keys go in as soon as
# the window is there, while the answers are on their way. The program runs
# with its text screens written to a transcript (the keyboard and the
# picture stay on the terminal); each entry's keys below give one number of
# the south-wall site only if every key did what the table says, and the
# picture drawn from the site is compared with the expected plot.
#
#   tests/manual/keys_in_terminals.sh [BINARY] [TERMINAL...]
#
# BINARY defaults to build/meridiana, the terminals to xterm kitty; the
# screenshots land in ${MANUAL_SHOTS:-.}. Exit status 1 on any fault.
set -uo pipefail
binary=$(realpath "${1:-build/meridiana}")
shift || true
source "$(dirname "$0")/lib.sh"
terminals=("$@")
[ ${#terminals[@]} -gt 0 ] || terminals=(xterm kitty)
status=0
start_x
for terminal in "${terminals[@]}"; do
    transcript=$manual_work/$terminal.txt
    MANUAL_SETTLE=0 start_terminal "$terminal" 80 25 "$binary > $transcript"
    # Each entry starts in overwrite mode.
    # 45: F1 does nothing, Up only sounds the bell, Esc deletes the whole
    # entry (pressed alone: a pause after it), Backspace the character left
    # of the cursor.
    keys 7 7 F1 Up Escape; sleep 0.3; keys 4 6 BackSpace 5 Return
    # 12.5: Ctrl+End deletes from the cursor to the end, Home to the start,
    # Insert into insert mode, then End to the end.
    keys 2 period 5 9 9 Left Left ctrl+End Home Insert 1 End Return
    # 90: Ctrl+Left to the start of the word, Delete the character under the cursor.
    keys 9 9 0 ctrl+Left Delete Return
    # 10: Ctrl+Right from the start of the only word to its end, Backspace the 5.
    keys 1 5 Home ctrl+Right BackSpace 0 Return
    # 1: End after Home, Backspace the 3 (at the start it would take the 1).
    keys 1 3 Home End BackSpace Return
    keys s
    shot "keys-$terminal-picture"
    compare "keys-$terminal-picture" 45 12.5 90 1 || status=1
    keys x
    shot "keys-$terminal-data"
    printf '%-24s ' "keys-$terminal-data"
    if grep -q 'LATITUDINE (X) =  45 *LONGITUDINE (X) =  12.5' "$transcript" &&
        grep -q 'AZIMUT delIa PARETE (X) =  90$' "$transcript" &&
        grep -q 'GNOMONE PERPENDICOLARE *cm 10$' "$transcript"; then
        echo "the data screen holds 45, 12.5, 90 and 10"
    else
        echo "the data screen holds other numbers:"
        grep -E 'LATITUDINE|AZIMUT|GNOMONE PERP' "$transcript" | sed 's/^/    /'
        status=1
    fi
    # Nothing of the answers, nor the restart that a stray Esc or letter
    # in an entry asks for.
    if grep -aqE 'Gi=31|OK|Ricominciare|\[6;|\[\?' "$transcript"; then
        echo "    an answer of the terminal reached the entries:"
        grep -aE 'Gi=31|OK|Ricominciare|\[6;|\[\?' "$transcript" | cat -v | sed 's/^/    /'
        status=1
    fi
    cp "$transcript" "${MANUAL_SHOTS:-.}/keys-$terminal.txt"
    stop_terminal
done
exit $status
