#!/usr/bin/env bash
# Checks by hand (not part of the suite: it needs an X server) that the dial
# reaches a sixel terminal pixel-exact: xterm as a VT340 under Xvfb, the
# south-wall site typed with xdotool, a screenshot compared, pixel by pixel,
# with the reference raster scaled the way the program scales it.
# Needs: apt-get install xvfb xterm xdotool x11-apps imagemagick
set -euo pipefail
binary=$(realpath "${1:-build/meridiana}")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
export DISPLAY=:${SIXEL_DISPLAY:-77}
Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
xterm -ti vt340 -geometry 80x25 -fa Monospace -fs 10 -xrm 'XTerm*numColorRegisters: 256' -e "$binary" &
sleep 2
window=$(xdotool search --class xterm | head -1)
xdotool windowfocus "$window" 2>/dev/null || true
for k in 4 5 Return 1 2 Return 9 0 Return 1 0 Return 1 Return s; do xdotool key --window "$window" "$k" 2>/dev/null; done
sleep 1.5
xwd -root -silent | convert xwd:- -depth 8 -strip "rgb:$work/screen.rgb"
python3 - "$work/screen.rgb" "$here/../data/plot_reference/south_wall.rle" <<'PY'
import sys
body = open(sys.argv[1], 'rb').read(); w, h = 1024, 768
px = lambda x, y: tuple(body[(y * w + x) * 3:(y * w + x) * 3 + 3])
# Sixel keeps colours as whole percentages: 0x55 comes back as 0x54.
palette = {(0, 0, 0): 0, (0x54, 0xff, 0xff): 1, (0xff, 0x54, 0xff): 2, (0xff, 0xff, 0xff): 3}
cyan = [(x, y) for y in range(h) for x in range(w) if palette.get(px(x, y)) == 1]
x0, y0 = min(p[0] for p in cyan), min(p[1] for p in cyan)
x1, y1 = max(p[0] for p in cyan), max(p[1] for p in cyan)
W, H = x1 - x0 + 1, y1 - y0 + 1
grid = [[0] * 320 for _ in range(200)]
for line in open(sys.argv[2]):
    if line.startswith('#') or not line.strip(): continue
    y, x, n, c = map(int, line.split())
    for i in range(n): grid[y][x + i] = c
bad = sum(1 for Y in range(H) for X in range(W)
          if palette.get(px(x0 + X, y0 + Y), -1) != grid[(2 * Y + 1) * 200 // (2 * H)][(2 * X + 1) * 320 // (2 * W)])
print(f"picture {W}x{H} at ({x0},{y0}): {bad} pixels differ")
sys.exit(1 if bad else 0)
PY
