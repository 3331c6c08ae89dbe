#!/usr/bin/env bash
# Checks by hand (not part of the suite: it needs an X server) that the dial
# reaches real pixel terminals exactly: xterm as a VT340 and mlterm (sixel),
# kitty (its own protocol), each at 80x25 and at 120x40, where the picture
# fills the window at 4:3. The site is typed with xdotool; each screenshot's
# picture is compared, pixel by pixel, with the plot drawn by
# tests/app/reference_plot.py and scaled the way the program scales it:
# once when shown, once after a stop from outside (kill -TSTP; the program
# runs in an interactive shell, whose screen shows no picture meanwhile) and
# the resume (fg), and at 80x25 once more after the window has grown to
# 1200x850 pixels under it. Then a key leaves the picture: the next text
# screen (the screenshots named *-after) must have no pixel in the picture's
# colours left.
#
#   tests/manual/picture_in_terminals.sh [BINARY] [TERMINAL...]
#
# BINARY defaults to build/meridiana, the terminals to xterm mlterm kitty;
# the screenshots land in ${MANUAL_SHOTS:-.}. Exit status 1 if any differ.
set -uo pipefail
binary=$(realpath "${1:-build/meridiana}")
shift || true
source "$(dirname "$0")/lib.sh"
site=(45 12.5 90 10 1)
plot_site=(45 12.5 90 1)  # the plot does not depend on the gnomon's length
terminals=("$@")
[ ${#terminals[@]} -gt 0 ] || terminals=(xterm mlterm kitty)
status=0
start_x
for terminal in "${terminals[@]}"; do
    for size in 80x25 120x40; do
        name=$terminal-$size
        start_in_shell "$terminal" "${size%x*}" "${size#*x}" "$binary"
        type_site "${site[@]}"
        keys s
        shot "$name"
        compare "$name" "${plot_site[@]}" || status=1
        # Ctrl+Z is a key of the program's: the stop comes from outside, the
        # resume from the shell.
        kill -TSTP "$program"
        shot "$name-stopped"
        clean "$name-stopped" || status=1
        xdotool type fg
        xdotool key Return
        shot "$name-resumed"
        compare "$name-resumed" "${plot_site[@]}" || status=1
        if [ "$size" = 80x25 ]; then
            # The window grown under the picture: it is drawn again, as
            # large as the new window holds.
            xdotool windowsize "$manual_window" 1200 850
            shot "$name-grown" 2
            compare "$name-grown" "${plot_site[@]}" || status=1
        fi
        keys s
        shot "$name-after"
        clean "$name-after" || status=1
        stop_terminal
    done
done
exit $status
