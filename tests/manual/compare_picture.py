#!/usr/bin/env python3
"""Compares a screenshot of the dial with the expected plot, pixel by pixel.

    compare_picture.py SCREEN.png LATITUDE LONGITUDE AZIMUTH TIME_ZONE
    compare_picture.py --clean SCREEN.png

The expected 320x200 plot is drawn by tests/app/reference_plot.py, without
the program's code, and scaled the way the program scales it: each screen
pixel takes the plot pixel under its centre. The picture is found on the
screen by its cyan frame, which runs along the plot's four edges; its size
must be the 4:3 shape (width = height * 4 / 3, rounded down). Prints the
picture's size and place and the number of pixels that differ; the exit
status is 1 when any differ or the shape is wrong. With --clean it counts
the pixels in the picture's cyan or magenta, which no text screen uses: a
screen after the picture must have none left.
"""
import subprocess
import sys
import os

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'app'))
import reference_plot as rp  # noqa: E402

# Sixel keeps colours as whole percentages: 0x55 comes back as 0x54.
PALETTE = {(0, 0, 0): 0, (0x55, 0xff, 0xff): 1, (0xff, 0x55, 0xff): 2, (0xff, 0xff, 0xff): 3,
           (0x54, 0xff, 0xff): 1, (0xff, 0x54, 0xff): 2}


def screen_pixels(path):
    size = subprocess.run(['identify', '-format', '%w %h', path], check=True,
                          capture_output=True, text=True).stdout.split()
    body = subprocess.run(['convert', path, '-depth', '8', '-strip', 'rgb:-'], check=True,
                          capture_output=True).stdout
    return int(size[0]), int(size[1]), body


def expected_plot(site):
    plot, _ = rp.draw(*site)
    grid = [[0] * rp.WIDTH for _ in range(rp.HEIGHT)]
    for y, x, n, c in plot.screen.runs():
        for i in range(n):
            grid[y][x + i] = c
    return grid


def leftover(path):
    _, _, body = screen_pixels(path)
    pixels = [tuple(body[at:at + 3]) for at in range(0, len(body), 3)]
    left = sum(1 for p in pixels if PALETTE.get(p) in (1, 2))
    print('%d pixels of the picture left' % left)
    return 1 if left else 0


def main():
    if sys.argv[1] == '--clean':
        return leftover(sys.argv[2])
    path, site = sys.argv[1], sys.argv[2:6]
    w, h, body = screen_pixels(path)

    def colour(x, y):
        at = (y * w + x) * 3
        return PALETTE.get(tuple(body[at:at + 3]), -1)

    cyan = [(x, y) for y in range(h) for x in range(w) if colour(x, y) == 1]
    if not cyan:
        print('no picture on the screen')
        return 1
    x0, y0 = min(p[0] for p in cyan), min(p[1] for p in cyan)
    x1, y1 = max(p[0] for p in cyan), max(p[1] for p in cyan)
    width, height = x1 - x0 + 1, y1 - y0 + 1
    grid = expected_plot(site)
    bad = sum(1 for y in range(height) for x in range(width)
              if colour(x0 + x, y0 + y) != grid[(2 * y + 1) * rp.HEIGHT // (2 * height)]
              [(2 * x + 1) * rp.WIDTH // (2 * width)])
    shape = width == height * 4 // 3
    print('picture %dx%d at (%d,%d)%s: %d pixels differ'
          % (width, height, x0, y0, '' if shape else ', not 4:3', bad))
    return 1 if bad or not shape else 0


if __name__ == '__main__':
    sys.exit(main())
