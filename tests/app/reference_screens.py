#!/usr/bin/env python3
"""Expected screens of whole runs, made without the C++ code.

For each site below it plays the run with the plot skipped: the entry screen
at the plot question, the data and results screen and the hour-line table,
each as the plain host writes it (rows without trailing blanks, then a line
holding only a form feed), or the screen with the error report where a fault
stops the run. The arithmetic is the geometry reference's (exact fractions
rounded per operation, mpmath for the functions); the text console, the two
number forms and the screen layouts are written again here.

    /usr/bin/python3 -B tests/app/reference_screens.py [--out DIR]

writes tests/data/screens/<name>.keys (the keys of the run) and <name>.txt
(its whole output), or the same in DIR. It needs python3-mpmath; the test
command (tests/check_references.sh) runs it and fails when its output is
not what is committed.
"""
import os
import sys
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, 'tests', 'geometry'))

import reference_geometry as rg  # noqa: E402

OUT_DIR = os.path.join(ROOT, 'tests', 'data', 'screens')

# (name, latitude, longitude, wall azimuth, gnomon length, time zone), each as typed.
SITES = [
    ('rome_south_east', '41.9', '12.5', '60', '25', '1'),
    ('stockholm_south_west_large_gnomon', '59.33', '18.07', '135', '1234.5', '1'),
    ('sydney_wall_110', '-33.8688', '151.2093', '110', '12.345678', '10'),
    ('buenos_aires_wall_60', '-34.6', '-58.4', '60', '15', '-3'),
    ('reykjavik_near_north_south', '64.1', '-21.9', '5', '20', '0'),
    ('singapore_wall_175', '1.3', '103.8', '175', '10', '8'),
    ('mumbai_half_hour_zone', '19.08', '72.88', '45', '10', '5.5'),
    ('equator_south_wall', '0', '-78.5', '90', '10', '-5'),
    ('cairo_south_wall_in_plane', '30.05', '30', '90', '15', '2'),
    # A gnomon typed negative mirrors every length.
    ('vienna_negative_gnomon', '48.21', '16.37', '110', '-8.5', '1'),
    # Just off South: a tiny negative radial X, and hour angles of exactly
    # -90 and 90 that still get shadow points.
    ('london_just_off_south', '51.5', '0', '90.0001', '10', '0'),
    # The sun in the zenith at noon on the southern winter solstice.
    ('southern_tropic_zenith', '-23.5', '150', '90', '10', '10'),
    # An hour angle in radians beyond 2^31.
    ('trig_argument_too_large', '45.46', '9.19', '90', '10', '10000000000'),
    # The oblique gnomon beyond the single range.
    ('oblique_gnomon_overflow', '30.05', '31.25', '100', '3E38', '2'),
    # The results in the exponent form of the picture, then a shadow point
    # in centimetres beyond the single range.
    ('table_product_overflow', '41.9', '12.5', '90', '1E38', '1'),
]

# The two keys that answer the results screen and the table.
CLOSING_KEYS = '  '

MESSAGES = {5: 'Chiamata di funzione non lecita', 6: 'Overflow', 11: 'Divisione per zero'}
TITLE = '        OROLOGIO SOLARE VERTICALE DECLINANTE'


ROUTINES = rg.ROUTINES


class Stop(Exception):
    """The run ended on a fault; the report is already on the screen."""


# ---------------------------------------------------------------- number forms

def expansion(value):
    """(negative, D, k): the magnitude to 16 digits, halves up, as 0.D x 10^k."""
    if value == 0:
        return False, '0', 1
    magnitude = abs(value)
    k = 0
    while Fraction(10) ** k <= magnitude:
        k += 1
    while Fraction(10) ** (k - 1) > magnitude:
        k -= 1
    scaled = magnitude * Fraction(10) ** (16 - k)
    digits = int(scaled + Fraction(1, 2))  # floor(x + 1/2): halves up
    if digits == 10 ** 16:
        digits, k = 10 ** 15, k + 1
    return value < 0, str(digits).rstrip('0'), k


def round_digits(d, count):
    """The first count digits of d, rounded up when the next is 5 or more;
    returns the digit string (which may have grown by one) and the carry."""
    padded = d.ljust(count + 1, '0')
    kept = int(padded[:count]) + (1 if padded[count] >= '5' else 0)
    text = str(kept).rjust(count, '0')
    return text, len(text) > count


def format_free(value):
    negative, d, k = expansion(value)
    if len(d) > 7:
        d, carried = round_digits(d, 7)
        if carried:
            d, k = '1', k + 1
        d = d.rstrip('0')
    n = len(d)
    if k - n >= -7 and k <= 7:
        if k >= n:
            body = d + '0' * (k - n)
        elif k > 0:
            body = d[:k] + '.' + d[k:]
        else:
            body = '.' + '0' * (-k) + d
    else:
        body = d[0] + ('.' + d[1:] if n > 1 else '') + 'E' + ('+' if k - 1 >= 0 else '-') + '%02d' % abs(k - 1)
    return ('-' if negative else ' ') + body


def format_fixed(value):
    """value through the picture "####.##"."""
    negative, d, k = expansion(value)
    keep = k + 2
    if keep > 0:
        hundredths = int(round_digits(d, keep)[0])
    elif keep == 0:
        hundredths = 1 if d[0] >= '5' else 0
    else:
        hundredths = 0
    whole, decimals = divmod(hundredths, 100)
    i = len(str(whole)) if whole else 0
    s = 1 if negative else 0
    plain = ('-' if negative else '') + (str(whole) if i else '0') + '.' + '%02d' % decimals
    over = i + s - 4
    if over <= 0:
        return plain.rjust(7)
    if over <= 4:
        return '%' + plain
    five, carried = round_digits(d, 5)
    if carried:
        five, k = five[:5], k + 1
    return '%' + ('-' if negative else ' ') + five[:3] + '.' + five[3:] + 'E+' + '%02d' % (k - 3)


def check_number_forms():
    """The worked examples of the two forms, so a slip here is caught at once."""
    f = rg.f32
    free = [(0, ' 0'), (6, ' 6'), (-1, '-1'), (45.5, ' 45.5'), (-7.25, '-7.25'), (0.25, ' .25'),
            (-0.5, '-.5'), (1 / 3, ' .3333333'), (2 / 3, ' .6666667'), (3.141593, ' 3.141593'),
            (1234567, ' 1234567'), (1234566.5, ' 1234567'), (12345678, ' 1.234568E+07'),
            (10000000, ' 1E+07'), (0.00001, ' .00001'), (0.0000001, ' .0000001'),
            (0.00000015, ' 1.5E-07'), (0.01234567, ' 1.234567E-02'), (-1e-20, '-1E-20'),
            (999.995, ' 999.995')]
    fixed = [(0, '   0.00'), (0.25, '   0.25'), (-0.25, '  -0.25'), (0.125, '   0.13'),
             (-0.125, '  -0.13'), (-0.001, '  -0.00'), (2.675, '   2.67'), (12.5, '  12.50'),
             (-12.5, ' -12.50'), (123.45, ' 123.45'), (-123.45, '-123.45'), (-999, '-999.00'),
             (1234.5, '1234.50'), (-1234.5, '%-1234.50'), (9999.995, '%10000.00'),
             (12345.6, '%12345.60'), (12345678, '%12345678.00'), (100000000, '% 100.00E+06'),
             (123456789, '% 123.46E+06'), (-123456789, '%-123.46E+06'), (999.995, ' 999.99'),
             (0.006, '   0.01'), (0.004, '   0.00')]
    for value, text in free:
        assert format_free(f(value)) == text, (value, format_free(f(value)), text)
    for value, text in fixed:
        assert format_fixed(f(value)) == text, (value, format_fixed(f(value)), text)


# ---------------------------------------------------------------- text console

class Screen:
    ROWS, COLUMNS, WINDOW = 25, 80, 24

    def __init__(self):
        self.cells = [[' '] * self.COLUMNS for _ in range(self.ROWS)]
        self.row, self.column = 1, 1

    def clear(self):
        for r in range(self.WINDOW):
            self.cells[r] = [' '] * self.COLUMNS
        self.row, self.column = 1, 1

    def locate(self, row, column):
        self.row, self.column = row, column

    def new_line(self):
        self.column = 1
        if self.row < self.WINDOW:
            self.row += 1
            return
        del self.cells[0]
        self.cells.insert(self.WINDOW - 1, [' '] * self.COLUMNS)
        self.row = self.WINDOW

    def put(self, character):
        if self.column == 81:
            self.new_line()
        self.cells[self.row - 1][self.column - 1] = character
        self.column += 1

    def write(self, text):
        for character in text:
            self.put(character)

    def fit(self, length):
        if length > 81 - self.column and self.column != 1:
            self.new_line()

    def print_text(self, text, stay):
        self.fit(len(text))
        self.write(text)
        if not stay:
            self.new_line()

    def spaces(self, n):
        self.write(' ' * (max(n, 0) % 80))

    def tab_to(self, n):
        target = (max(n, 1) - 1) % 80 + 1
        if self.column > target:
            self.new_line()
        while self.column < target:
            self.put(' ')

    def print_number(self, value, stay):
        self.print_text(format_free(value) + ' ', stay)

    def print_using(self, value, stay):
        self.write(format_fixed(value))
        if not stay:
            self.new_line()

    def input_number(self, prompt, typed, stay):
        """An entry accepted at the first try, Enter pressed at its end."""
        self.write(prompt)
        if self.column == 81:
            self.new_line()
        self.write(typed)
        if not stay:
            self.new_line()

    def report_fault(self, fault, place):
        routine, step = place
        self.new_line()
        self.write('%s nel modulo KESTRAN8 all\'indirizzo %04X:%04X' % (
            MESSAGES[fault.error], ROUTINES[routine], step))
        self.new_line()

    def snapshot(self):
        lines = [''.join(row).rstrip(' ') for row in self.cells[:self.WINDOW]]
        while lines and not lines[-1]:
            lines.pop()
        return ''.join(line + '\n' for line in lines)


# ---------------------------------------------------------------- the run

def title_line(screen):
    screen.spaces(14)
    screen.print_text(TITLE, False)


def entry_screen(screen, typed):
    lat, lon, az, gnomon, zone = typed
    screen.clear()
    title_line(screen)
    screen.locate(3, 22)
    screen.print_text('  IMMISSIONE DEI DATI ', False)
    screen.new_line()
    for note in (' NOTA: Tutte le misure angolari devono essere espresse in gradi',
                 '       decimali. I decimali devono essere separati tramite il punto.',
                 '      La latitudine Nord e la longitudine Est si considerano     ',
                 '      positive. Mentre si considerano negative quelle opposte.     '):
        screen.print_text(note, False)
    screen.new_line()
    screen.input_number('LATITUDINE (x) =  ', lat, True)
    screen.spaces(7)
    screen.input_number('LONGITUDINE (x) = ', lon, False)
    screen.new_line()
    for note in ("NOTA : L'azimut della parete e' l'angolo (misurato in senso orario)",
                 '       compreso tra la direzione de  Nord e  a base della parete ',
                 '       stessa.'):
        screen.print_text(note, False)
    screen.new_line()
    screen.spaces(7)
    screen.input_number('AZIMUT della PARETE (x) = ', az, False)
    screen.input_number(' LUNGHEZZA dello GNOMONE PERPENDICOLARE (cm) = ', gnomon, False)
    screen.new_line()
    screen.spaces(7)
    screen.input_number("FUSO ORARIO (per L'Italia il valore e' 1 ) = ", zone, False)


def plot_question(screen):
    screen.new_line()
    screen.print_text('II calcolatore e dotato di scheda grafica (s/n)', False)


def guarded(screen, site, action):
    """Runs one computation; a fault writes its report and stops the run."""
    try:
        return action()
    except rg.FaultError as fault:
        screen.report_fault(fault, site.place)
        raise Stop()


def results_screen(screen, site):
    screen.clear()
    title_line(screen)
    screen.locate(4, 8)
    screen.print_text('  DATI  ', False)
    screen.new_line()
    screen.spaces(7)
    screen.print_text('LATITUDINE (X) = ', True)
    screen.print_number(site.latitude, True)
    screen.spaces(7)
    screen.print_text('LONGITUDINE (X) = ', True)
    screen.print_number(site.longitude, False)
    screen.new_line()
    screen.spaces(7)
    screen.print_text('AZIMUT delIa PARETE (X) = ', True)
    screen.print_number(site.wall_azimuth, False)
    screen.new_line()
    screen.spaces(7)
    screen.print_text('LUNGHEZZA dello GNOMONE PERPENDICOLARE   cm', True)
    screen.print_number(site.gnomon, False)
    screen.new_line()
    guarded(screen, site, site.results)
    v = site.v
    screen.spaces(7)
    screen.print_text('  RISULTATI   ', False)
    screen.new_line()
    screen.print_text("NOTA : L'origine delle coordinate X e Y e' la base dello GNOMONE", False)
    screen.print_text('       PERPENDICOLARE alla parete. Tutte le misure spaziali sono', False)
    screen.print_text('       espresse in centimetri.', False)
    screen.new_line()
    screen.spaces(7)
    screen.print_text('GNOMONE OBLIQUO: lunghezza = cm ', True)
    screen.print_using(v['obliqueGnomonLength'], False)
    screen.spaces(24)
    screen.print_text('inclinazione (x) = ', True)
    site.mark('DialResults', 4)
    inclination = guarded(screen, site, lambda: rg.single(rg.sub(90, site.latitude)))
    screen.print_using(inclination, False)
    screen.new_line()
    screen.spaces(7)
    screen.print_text('PUNTO RADIALE : X = cm', True)
    screen.print_using(v['radialX'], True)
    screen.spaces(7)
    screen.print_text('Y = cm', True)
    screen.print_using(v['radialY'], False)
    screen.new_line()
    screen.spaces(7)
    screen.print_text('* premere un tasto per continuare a', False)


def hour_angle_of(screen, site, clock):
    """hourAngleDeg for the row. The geometry reference computes the hour
    angle only as the first steps of a whole shadow point: a fault in those
    steps stops the row before its hour is printed, one further on is the
    first block's and is met again there."""
    try:
        site.shadow(clock, -1)
    except rg.FaultError as fault:
        if site.place[0] == 'HourAngle':
            screen.report_fault(fault, site.place)
            raise Stop()
    return site.v['hourAngleDeg']


def coordinate(screen, site, column, gnomon_lengths):
    site.mark('HourTable', 9)
    centimetres = guarded(screen, site, lambda: rg.single(rg.mul(gnomon_lengths, site.gnomon)))
    if abs(centimetres) > 999:
        screen.tab_to(column + 2)
        screen.print_text('--.--', True)
    else:
        screen.tab_to(column)
        screen.print_using(centimetres, True)


def table_block(screen, site, clock, season, hour_angle):
    column = 23 * season + 37
    if site.wall_azimuth == 90 and season == 0 and hour_angle in (-90, 90):
        screen.tab_to(column)
        screen.print_text(' -infin' if hour_angle == -90 else ' +infin', True)
        screen.tab_to(column + 9)
        screen.print_text('     0.00', True)
        return
    guarded(screen, site, lambda: site.shadow(clock, season))
    coordinate(screen, site, column, site.v['shadowX'])
    coordinate(screen, site, column + 9, site.v['shadowY'])


def hour_table(screen, site):
    screen.clear()
    title_line(screen)
    screen.locate(3, 27)
    screen.print_text(' LINEE ORARIE  ', False)
    screen.new_line()
    screen.tab_to(15)
    screen.print_text('solstizio inv.       equinozi ', True)
    screen.tab_to(61)
    screen.print_text(' SOLSTIZIO EST.', False)
    screen.new_line()
    screen.print_text(' ora      X (cm)   Y (cm)        X (cm)  Y (cm)', True)
    screen.print_text('          X (cm)   Y (cm)', False)
    screen.new_line()
    for clock in range(6, 19):
        hour_angle = hour_angle_of(screen, site, clock)
        screen.tab_to(5)
        screen.print_number(rg.f32(clock), True)
        for season in (-1, 0, 1):
            table_block(screen, site, clock, season, hour_angle)
        screen.new_line()
    screen.new_line()
    screen.spaces(7)
    screen.print_text('* fine *', False)


def expected_output(typed):
    """The whole output of the run with the plot skipped, as the plain host writes it."""
    screen = Screen()
    entry_screen(screen, typed)
    site = rg.Site(*typed)
    site.derive()
    plot_question(screen)
    out = screen.snapshot() + '\f\n'
    try:
        results_screen(screen, site)
        out += screen.snapshot() + '\f\n'
        hour_table(screen, site)
        out += screen.snapshot() + '\f\n'
        screen.clear()  # the end of the run leaves a blank screen, which is not written
    except Stop:
        out += screen.snapshot() + '\f\n'
    return out


def main():
    check_number_forms()
    rg.check_typed_reading()
    out_dir = sys.argv[sys.argv.index('--out') + 1] if '--out' in sys.argv else OUT_DIR
    os.makedirs(out_dir, exist_ok=True)
    for name, *typed in SITES:
        keys = '\n'.join(typed) + '\nn' + CLOSING_KEYS
        with open(os.path.join(out_dir, name + '.keys'), 'w', newline='') as f:
            f.write(keys)
        with open(os.path.join(out_dir, name + '.txt'), 'w', newline='') as f:
            f.write(expected_output(typed))


if __name__ == '__main__':
    main()
