#!/usr/bin/env bash
# Measures the bytes the program sends to a terminal (tmux) per typed character.
binary=$1; s=bytes-$$; log=$(mktemp)
tmux -L $s -f /dev/null new-session -d -s run -x 80 -y 25 "TERM=xterm-256color $binary; sleep 60"
for _ in $(seq 100); do tmux -L $s capture-pane -p -t run | grep -q 'LATITUDINE' && break; sleep 0.05; done
tmux -L $s pipe-pane -t run -o "cat >> $log"
sleep 0.3
for k in 1 2 3 4 5 6 7 8 9 0; do tmux -L $s send-keys -t run $k; sleep 0.05; done
sleep 0.5
tmux -L $s pipe-pane -t run
echo "bytes for 10 characters: $(wc -c < $log)"; od -c $log | head -8
tmux -L $s kill-server; rm -f $log
