#!/usr/bin/env python3
"""Expected dial plots, made without the C++ code.

For each site below it draws the whole dial plot up to its key wait: the
frame, the radial point's ring, the cross at the gnomon's foot, the shadow
point of every quarter hour from 6 to 18 on the three days with rings at
the whole hours, and the hour lines. The arithmetic is the geometry
reference's (exact fractions rounded per operation, mpmath for the
functions); the plot's own arithmetic goes through the same operations. The
graphics screen is written again here: the conversion of singles (nearest,
ties to even; beyond 32 bits a fault; the low 16 bits as the pixel
coordinate), the outcode clipping, taken in unbounded integers so that
far-off endpoints are clipped and drawn, the quarter-pixel lines and the
midpoint circle with the aspect 213/256.

    /usr/bin/python3 -B tests/app/reference_plot.py [--out DIR] [--notes]

writes tests/data/plot_reference/<name>.rle (or DIR/<name>.rle): comment
lines naming the site ("# site:" latitude, longitude, wall azimuth and time
zone as typed) and how the plot ended ("# end: key wait", or "# end: stop N
at RRRR:SSSS" with the place as the error report prints it), then one line
per run of non-black pixels on a row: y, first x, length, colour. With
--notes it prints, per site, what the picture exercises (edges met by
clipped hour lines, points inside the guard but off the screen, ...).
It needs python3-mpmath; the test command (tests/check_references.sh) runs
it and fails when its output is not what is committed.
"""
import os
import sys
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'geometry'))

import reference_geometry as rg  # noqa: E402

OUT_DIR = os.path.join(ROOT, 'tests', 'data', 'plot_reference')

WIDTH, HEIGHT = 320, 200

# (name, latitude, longitude, wall azimuth, time zone as typed, what it is)
SITES = [
    # Walls facing the four quarters at one site, and the equator's stop.
    ('south_wall', '45', '12', '90', '1', 'a wall facing south'),
    ('south_east_wall', '45', '12', '45', '1', 'a wall facing south-east'),
    ('south_west_wall', '45', '12', '135', '1', 'a wall facing south-west'),
    ('southern_north_wall', '-34', '18.5', '270', '2', 'southern hemisphere, a wall facing north'),
    ('equator_stop', '0', '12', '60', '1', 'on the equator: the first hour line divides by zero'),
    # Further sites.
    ('rome_south_east', '41.9', '12.5', '40', '1', 'a wall facing south-east'),
    ('amsterdam_south', '52.37', '4.9', '90', '1', 'a wall facing south, far west of the zone meridian'),
    ('athens_south_west', '37.98', '23.73', '140', '2', 'a wall facing south-west'),
    ('madrid_two_hours_off', '40.42', '-3.7', '110', '1', 'a wall a little west of south, the sun two hours late'),
    ('equinox_in_wall_plane', '38', '30', '90', '2',
     'a wall facing due south at the zone meridian: the equinox at 6 and 18 lies in its plane'),
    ('new_york_in_plane', '40.7', '-75', '90', '-5',
     'a wall facing due south at the zone meridian, west of Greenwich'),
    ('wall_3_degrees', '45', '9', '3', '1', 'a wall running very nearly north-south, facing east'),
    ('wall_178_degrees', '45', '9', '178', '1', 'a wall running very nearly north-south, facing west'),
    ('wall_180_degrees', '45', '12', '180', '1', 'a wall facing west: the radial point millions of pixels away'),
    ('radial_ring_wraps', '47.97', '9', '179.972', '1',
     'the radial point beyond the 16-bit range, its ring wrapped onto the screen'),
    ('all_edges', '60', '9', '25', '1', 'latitude 60, a wall facing east-south-east: hour lines cut at all four edges'),
    ('far_off_hour_line', '-32', '17.3', '275.9', '1',
     'southern hemisphere, a wall facing north-north-east: an hour line to a point far off the screen'),
    ('sydney_north', '-33.87', '151.21', '270', '10', 'southern hemisphere, a wall facing north'),
    ('melbourne_north_east', '-37.81', '144.96', '300', '10', 'southern hemisphere, a wall facing north-north-east'),
    ('sao_paulo_north_west', '-23.55', '-46.63', '240', '-3', 'southern tropics, a wall facing north-north-west'),
    ('helsinki_60', '60.17', '24.94', '100', '2', 'latitude 60, a wall just west of south'),
    ('tromso_midnight_sun', '69.65', '18.96', '70', '1', 'beyond the polar circle, a wall facing south-south-east'),
    ('latitude_90', '90', '0', '90', '0', 'the pole: the radial point far below, beyond the 16-bit range'),
    ('southern_tropic_zenith', '-23.5', '150', '90', '10',
     'the sun in the zenith at noon on the winter solstice: the altitude divides by zero'),
    ('radial_point_beyond_32_bits', '89.9', '12', '180', '1',
     'the radial point beyond the 32-bit range: its ring is an invalid conversion'),
    ('wall_azimuth_zero', '45', '12', '0', '1', 'a wall facing east exactly: the radial point divides by zero'),
    ('trig_argument_too_large', '45.46', '9.19', '90', '1E10',
     'an hour angle in radians beyond 2^31: the first sine stops the plot'),
    ('hour_angle_overflow', '41.9', '12.5', '60', '3E37', 'an hour angle beyond the single range'),
    ('equator_south_wall', '0', '-78.5', '90', '-5', 'on the equator facing south: the equinox sun in the wall\'s plane all day,'
     ' so the guard keeps every hour line (and its 0 / 0) away'),
]


ROUTINES = rg.ROUTINES


# ---------------------------------------------------------------- the graphics screen

class Screen:
    def __init__(self):
        self.pixels = [[0] * WIDTH for _ in range(HEIGHT)]
        self.notes = set()

    def set_pixel(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.pixels[y][x] = colour

    def plot_point(self, x, y, colour):
        self.set_pixel(to_pixel(x), to_pixel(y), colour)

    def draw_line(self, x1, y1, x2, y2, colour):
        p, q = (to_pixel(x1), to_pixel(y1)), (to_pixel(x2), to_pixel(y2))
        clipped = clip(p, q, self.notes)
        if clipped is not None:
            for x, y in line_pixels(*clipped):
                self.set_pixel(x, y, colour)

    def draw_box(self, x1, y1, x2, y2, colour):
        """Four edges, each a line clipped on its own (integer corners)."""
        for p, q in (((x1, y1), (x2, y1)), ((x1, y2), (x2, y2)), ((x1, y1), (x1, y2)), ((x2, y1), (x2, y2))):
            clipped = clip(p, q, set())
            if clipped is not None:
                for x, y in line_pixels(*clipped):
                    self.set_pixel(x, y, colour)

    def draw_circle(self, cx, cy, radius, colour):
        cx, cy, r = to_pixel(cx), to_pixel(cy), round_half_even(radius)
        if radius < 0:
            raise rg.FaultError(5)
        if r > 32767:
            raise rg.FaultError(6)
        a, b, d = 0, r, 1 - r
        while True:
            for sx in (-1, 1):
                for sy in (-1, 1):
                    self.set_pixel(cx + sx * b, cy + sy * aspect(a), colour)
                    self.set_pixel(cx + sx * a, cy + sy * aspect(b), colour)
            if a >= b:
                return
            if d >= 0:
                d += 2 - 2 * b
                b -= 1
            d += 2 * a + 3
            a += 1

    def runs(self):
        out = []
        for y, row in enumerate(self.pixels):
            x = 0
            while x < WIDTH:
                colour = row[x]
                start = x
                while x < WIDTH and row[x] == colour:
                    x += 1
                if colour:
                    out.append((y, start, x - start, colour))
        return out


def round_half_even(value):
    floor = value.numerator // value.denominator
    fraction = value - floor
    if fraction > Fraction(1, 2) or (fraction == Fraction(1, 2) and floor % 2 == 1):
        return floor + 1
    return floor


def to_pixel(value):
    """A single as a pixel coordinate: rounded, beyond 32 bits an invalid
    conversion, of the 32-bit integer only the low 16 bits, signed."""
    n = round_half_even(Fraction(value))
    if not -2 ** 31 <= n < 2 ** 31:
        raise rg.FaultError(6)
    return (n + 2 ** 15) % 2 ** 16 - 2 ** 15


def aspect(v):
    return (213 * v + 128) // 256


def outcode(p):
    x, y = p
    return (1 if x < 0 else 0) | (2 if x > 319 else 0) | (4 if y < 0 else 0) | (8 if y > 199 else 0)


def truncated_quotient(a, b):
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


def rounded_away(a, b):
    """a / b to the nearest integer, halves away from zero."""
    q = (2 * abs(a) + abs(b)) // (2 * abs(b))
    return q if (a < 0) == (b < 0) else -q


def beyond_16_bits(dividend, divisor):
    """Where 16-bit arithmetic would have to give up on this division."""
    return abs(dividend).bit_length() > abs(divisor).bit_length() + 14


def crossing(along, run, rise, to_edge, notes):
    q = truncated_quotient(rise, run)
    r = rise - q * run
    if beyond_16_bits(rise, run) or beyond_16_bits(2 * r * to_edge, run):
        notes.add('far-off endpoint')
    return along + q * to_edge + rounded_away(r * to_edge, run)


def clip(p, q, notes):
    """The outcode clipping: p is the endpoint treated first."""
    while True:
        cp, cq = outcode(p), outcode(q)
        if cp == 0 and cq == 0:
            return p, q
        if cp & cq:
            return None
        if cp == 0:
            p, q = q, p
            cp = cq
        (xp, yp), (xq, yq) = p, q
        if cp & 3:
            e = 0 if cp & 1 else 319
            notes.add('left' if cp & 1 else 'right')
            p = (e, crossing(yp, xq - xp, yq - yp, e - xp, notes))
        else:
            e = 0 if cp & 4 else 199
            notes.add('top' if cp & 4 else 'bottom')
            p = (crossing(xp, yq - yp, xq - xp, e - yp, notes), e)


def line_pixels(a, b):
    if b[0] < a[0]:
        a, b = b, a
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    s = -1 if dy < 0 else 1
    ady = abs(dy)
    if dx == 0 and dy == 0:
        return [a]
    if ady < dx:
        return [(x1 + i, y1 + s * ((4 * i * ady + 3 * dx) // (4 * dx))) for i in range(dx + 1)]
    return [(x1 + (4 * j * dx + 3 * ady) // (4 * ady), y1 + s * j) for j in range(ady + 1)]


# ---------------------------------------------------------------- the plot

NINE_TENTHS = rg.from_bits(0x3F666666)
GUARD = Fraction(20000)


def sign(v):
    return (v > 0) - (v < 0)


def place_word(step):
    """A step of the plot as the fault report numbers it: one hexadecimal
    digit per level, 8.4.1 as 0x0841 and 5 as 0x0500."""
    digits = (list(step) + [0, 0])[:3]
    return digits[0] << 8 | digits[1] << 4 | digits[2]


class Plot:
    def __init__(self, site):
        self.site = site
        self.screen = Screen()
        self.v = site.v
        self.notes = self.screen.notes

    def mark(self, *step):
        self.site.mark('DialPlot', place_word(step))

    def hour_angle(self, clock):
        """hourAngleDeg of the clock time, before any shadow point of it."""
        s = self.site
        s.mark('HourAngle', 1)
        deg = rg.single(rg.add(rg.mul(rg.sub(rg.add(clock, -12), s.time_zone), 15), s.longitude))
        s.mark('HourAngle', 2)
        rg.single(rg.mul(deg, self.v['degToRad']))
        return deg

    def to_screen(self, x, y):
        return (rg.single(rg.add(rg.mul(x, self.scale_x), self.origin_x)),
                rg.single(rg.sub(self.origin_y, rg.mul(y, self.scale_y))))

    def run(self):
        scr, v, site = self.screen, self.v, self.site
        self.mark(2)
        self.origin_y, self.origin_x, self.scale_x = Fraction(50), Fraction(160), Fraction(32)
        self.scale_y = rg.single(rg.mul(self.scale_x, NINE_TENTHS))
        self.mark(3)
        scr.draw_box(0, 0, 319, 199, 1)
        self.mark(4)
        site.unit_radial()
        self.mark(5)
        rx, ry = self.to_screen(v['radialXUnit'], v['radialYUnit'])
        self.radial = (rx, ry)
        self.mark(6)
        scr.draw_circle(rx, ry, Fraction(1), 2)
        self.mark(7)
        ox, oy = self.origin_x, self.origin_y
        scr.draw_line(rg.single(rg.sub(ox, 4)), oy, rg.single(rg.add(ox, 4)), oy, 2)
        scr.draw_line(ox, rg.single(rg.sub(oy, 4)), ox, rg.single(rg.add(oy, 4)), 2)
        self.mark(8)
        clock = Fraction(6)
        while True:
            self.clock_step(clock)
            self.mark(8, 5)
            clock = rg.single(rg.add(clock, Fraction(1, 4)))
            if not clock <= 18:
                break

    def clock_step(self, clock):
        scr, v, site = self.screen, self.v, self.site
        self.mark(8, 1)
        hour_angle_deg = self.hour_angle(clock)
        self.mark(8, 2)
        full_hour = clock == clock.numerator // clock.denominator
        off_screen = False
        points, on_screen = {}, {}
        for season in (1, 2, 3):
            self.mark(8, 3, 1)
            k = rg.add(season, -2)
            self.mark(8, 3, 2)
            if site.wall_azimuth == 90 and season == 2 and abs(hour_angle_deg) == 90:
                self.notes.add('equinox skipped')
                continue
            self.mark(8, 3, 3)
            site.shadow(clock, k)
            assert v['hourAngleDeg'] == hour_angle_deg
            self.mark(8, 3, 4)
            points[season] = (v['shadowX'], v['shadowY'])
            sx, sy = self.to_screen(v['shadowX'], v['shadowY'])
            on_screen[season] = (sx, sy)
            self.mark(8, 3, 5)
            if abs(sx) > GUARD or abs(sy) > GUARD:
                off_screen = True
                self.notes.add('guard')
                continue
            if not (0 <= to_pixel(sx) < WIDTH and 0 <= to_pixel(sy) < HEIGHT):
                self.notes.add('point off the screen within the guard')
            self.mark(8, 3, 6)
            scr.plot_point(sx, sy, 3)
            self.mark(8, 3, 7)
            if full_hour:
                scr.draw_circle(sx, sy, Fraction(1), 3)
        self.mark(8, 4)
        if full_hour and not off_screen:
            self.hour_line(points, on_screen)

    def hour_line(self, points, on_screen):
        v = self.v
        self.mark(8, 4, 1)
        angle = rg.single(rg.atan(rg.div(-v['radialXUnit'], v['radialYUnit'])))
        self.mark(8, 4, 2)
        (wx, wy), (sx, sy) = points[1], points[3]
        winter = rg.single(rg.add(rg.mul(rg.cos(angle), wx), rg.mul(rg.sin(angle), wy)))
        self.mark(8, 4, 3)
        summer = rg.single(rg.add(rg.mul(rg.cos(angle), sx), rg.mul(rg.sin(angle), sy)))
        self.mark(8, 4, 4)
        if sign(summer) == sign(winter):
            self.notes.add('hour line')
            (x1, y1), (x2, y2) = on_screen[1], on_screen[3]
            self.screen.draw_line(x1, y1, x2, y2, 2)
        else:
            self.notes.add('hour line refused')


def draw(latitude, longitude, wall_azimuth, time_zone):
    """The plot of a site: (screen, end), end None at the key wait, else
    (error, routine, step) of the stop."""
    site = rg.Site(latitude, longitude, wall_azimuth, '10', time_zone)
    plot = Plot(site)
    try:
        site.derive()
        plot.run()
    except rg.FaultError as fault:
        routine, step = site.place
        return plot, (fault.error, ROUTINES[routine], step)
    return plot, None


def end_line(end):
    if end is None:
        return '# end: key wait'
    return '# end: stop %d at %04X:%04X' % end


def write_case(out_dir, name, latitude, longitude, wall_azimuth, time_zone, what, plot, end):
    with open(os.path.join(out_dir, name + '.rle'), 'w') as out:
        out.write('# Dial plot made by reference_plot.py: %s.\n' % what)
        out.write('# latitude %s, longitude %s, wall azimuth %s, time zone %s.\n'
                  % (latitude, longitude, wall_azimuth, time_zone))
        out.write('# site: %s %s %s %s\n' % (latitude, longitude, wall_azimuth, time_zone))
        out.write(end_line(end) + '\n')
        out.write('# One line per run of non-black pixels on a row: y, first x, length, colour.\n')
        for run in plot.screen.runs():
            out.write('%d %d %d %d\n' % run)


def main():
    rg.check_typed_reading()
    out_dir = sys.argv[sys.argv.index('--out') + 1] if '--out' in sys.argv else OUT_DIR
    os.makedirs(out_dir, exist_ok=True)
    for name, latitude, longitude, wall_azimuth, time_zone, what in SITES:
        plot, end = draw(latitude, longitude, wall_azimuth, time_zone)
        write_case(out_dir, name, latitude, longitude, wall_azimuth, time_zone, what, plot, end)
        if '--notes' in sys.argv:
            radial = getattr(plot, 'radial', None)
            print('%-28s %-30s radial %s notes: %s' % (
                name, end_line(end)[2:],
                '(%s, %s)' % tuple(float(c) for c in radial) if radial else '-',
                ', '.join(sorted(plot.notes))))


if __name__ == '__main__':
    main()
