#!/usr/bin/env python3
"""Reference generator for the geometry tests.

Evaluates the dial formulas again, independently of the C++ code: exact
rationals for the arguments, every operation rounded to a 64-bit significand
(round to nearest, ties to even), the math functions computed at 256 bits
with mpmath and then rounded to 64 bits, the store rounded to single.
Faults are modelled too: (error, routine step).

    python3 -B tests/geometry/reference_geometry.py > tests/geometry/reference_cases.inc

With --bits 53 it evaluates the same with double intermediates, and
--compare lists the stored values where the two disagree. The test command
(tests/check_references.sh) runs it and fails when its output is not what
is committed.
"""
import re
import struct
import sys
from fractions import Fraction

import mpmath

mpmath.mp.prec = 256
BITS = 64


class FaultError(Exception):
    def __init__(self, error):
        super().__init__(error)
        self.error = error


def round_bits(x, bits, min_exp=None):
    """x rounded to `bits` significant bits, ties to even; min_exp bounds the
    weight of the last bit (subnormal singles)."""
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    a = abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    while Fraction(2) ** (e + 1) <= a:
        e += 1
    lsb = e - (bits - 1)
    if min_exp is not None and lsb < min_exp:
        lsb = min_exp
    scaled = a / (Fraction(2) ** lsb)
    q, r = divmod(scaled.numerator, scaled.denominator)
    twice = 2 * r
    if twice > scaled.denominator or (twice == scaled.denominator and q % 2 == 1):
        q += 1
    return sign * Fraction(q) * Fraction(2) ** lsb


def ext(x):
    return round_bits(x, BITS)


def single(x):
    s = round_bits(x, 24, min_exp=-149)
    if abs(s) >= Fraction(2) ** 128:
        raise FaultError(6)
    return s


def f32(value):
    """The single nearest to a Python float (a double), as a Fraction."""
    return Fraction(struct.unpack('<f', struct.pack('<f', value))[0])


TYPED_DECIMAL = re.compile(r'([+-]?)(\d*)(?:\.(\d*))?(?:[EeDd]([+-]?\d*))?')
SIGNIFICANT_DIGITS = 18


def typed_single(text):
    """A typed decimal number as the entry reads it: blanks ignored, its first
    18 significant digits, rounded to the nearest double, that double rounded
    to the nearest single (ties to even both times). None beyond the single
    range, where the entry refuses the number with "Overflow"."""
    m = TYPED_DECIMAL.fullmatch(text.replace(' ', ''))
    if m is None:
        raise ValueError('not a plain decimal number: %r' % text)
    sign, whole, fraction, exponent = m.group(1), m.group(2), m.group(3) or '', m.group(4) or ''
    power = (int(exponent) if exponent not in ('', '+', '-') else 0) - len(fraction)
    digits = (whole + fraction).lstrip('0')
    if not digits:
        return Fraction(0)
    if len(digits) > SIGNIFICANT_DIGITS:
        power += len(digits) - SIGNIFICANT_DIGITS
        digits = digits[:SIGNIFICANT_DIGITS]
    leading = power + len(digits) - 1  # the decimal exponent of the first digit
    if leading > 38:
        return None
    if leading < -46:
        return Fraction(0)
    double = round_bits(Fraction(int(digits)) * Fraction(10) ** power, 53, min_exp=-1074)
    if double >= Fraction(2) ** 128 - Fraction(2) ** 103:  # rounds to infinity as a single
        return None
    value = round_bits(double, 24, min_exp=-149)
    return -value if sign == '-' else value


def check_typed_reading():
    """The two roundings are not one: this decimal lies just above the
    midpoint between 1 and the next single, but its nearest double is that
    midpoint, whose tie goes to 1."""
    assert typed_single('1.00000005960464478') == 1
    assert typed_single('1.0000000596046448') == 1
    assert typed_single('1.00000005960464479') == 1
    assert typed_single('1.000000059604645') == 1 + Fraction(1, 2 ** 23)
    assert typed_single('3.4028235E38') is not None and typed_single('3.4028236E38') is None
    assert typed_single('-0') == 0 and typed_single('') == 0 and typed_single('1E-50') == 0


def from_bits(bits):
    return Fraction(struct.unpack('<f', struct.pack('<I', bits))[0])


def bits_of(x):
    return struct.unpack('<I', struct.pack('<f', float(x)))[0]


def add(a, b): return ext(a + b)
def sub(a, b): return ext(a - b)
def mul(a, b): return ext(a * b)


def div(a, b):
    if b == 0:
        raise FaultError(6 if a == 0 else 11)
    return ext(a / b)


def to_mpf(x):
    return mpmath.mpf(x.numerator) / x.denominator


def from_mpf(m):
    sign, man, exp, _ = mpmath.mpf(m)._mpf_
    value = Fraction(man) * Fraction(2) ** exp if exp >= 0 else Fraction(man, 2 ** -exp)
    return -value if sign else value


def trig(fn, x):
    if abs(x) > 2 ** 31:
        raise FaultError(5)
    if x == 0:
        return Fraction(1) if fn is mpmath.cos else Fraction(0)
    return ext(from_mpf(fn(to_mpf(x))))


def sin(x): return trig(mpmath.sin, x)
def cos(x): return trig(mpmath.cos, x)
def tan(x): return trig(mpmath.tan, x)
def atan(x): return Fraction(0) if x == 0 else ext(from_mpf(mpmath.atan(to_mpf(x))))


def sqrt(x):
    if x < 0:
        raise FaultError(5)
    if x == 0:
        return Fraction(0)
    # Correctly rounded: a 256-bit root is far from a 64-bit midpoint unless
    # exact, and an exact root is found exactly.
    return ext(from_mpf(mpmath.sqrt(to_mpf(x))))


PI_VALUE = from_bits(0x40490FDC)


class Site:
    """One calculation; the five entries as typed (text)."""

    def __init__(self, latitude, longitude, wall_azimuth, gnomon, time_zone):
        self.latitude, self.longitude = typed_single(latitude), typed_single(longitude)
        self.wall_azimuth, self.gnomon = typed_single(wall_azimuth), typed_single(gnomon)
        self.time_zone = typed_single(time_zone)
        self.place = None
        self.v = {}

    def mark(self, routine, step):
        self.place = (routine, step)

    def derive(self):
        v = self.v
        self.mark('DeriveAngles', 2)
        v['degToRad'] = single(div(PI_VALUE, 180))
        self.mark('DeriveAngles', 3)
        v['latitudeRad'] = single(mul(self.latitude, v['degToRad']))
        self.mark('DeriveAngles', 4)
        v['wallAzimuthRad'] = single(mul(self.wall_azimuth, v['degToRad']))

    def unit_radial(self):
        v = self.v
        self.mark('UnitRadialPoint', 1)
        v['radialYUnit'] = single(div(tan(v['latitudeRad']), sin(v['wallAzimuthRad'])))
        v['radialXUnit'] = Fraction(0)
        self.mark('UnitRadialPoint', 3)
        if self.wall_azimuth != 90:
            v['radialXUnit'] = single(div(Fraction(1), tan(v['wallAzimuthRad'])))

    def results(self):
        v = self.v
        self.mark('DialResults', 1)
        v['radialY'] = single(mul(div(tan(v['latitudeRad']), sin(v['wallAzimuthRad'])), self.gnomon))
        self.mark('DialResults', 2)
        v['radialX'] = Fraction(0)
        if self.wall_azimuth != 90:
            v['radialX'] = single(div(self.gnomon, tan(v['wallAzimuthRad'])))
        self.mark('DialResults', 3)
        g = self.gnomon
        v['obliqueGnomonLength'] = single(sqrt(add(add(mul(g, g), mul(v['radialY'], v['radialY'])),
                                                   mul(v['radialX'], v['radialX']))))

    def shadow(self, clock, season):
        v = self.v
        self.mark('HourAngle', 1)
        v['hourAngleDeg'] = single(add(mul(sub(add(f32(clock), -12), self.time_zone), 15), self.longitude))
        self.mark('HourAngle', 2)
        v['hourAngleRad'] = single(mul(v['hourAngleDeg'], v['degToRad']))
        self.mark('SeasonDeclination', 1)
        v['declinationRad'] = single(mul(mul(Fraction(season), v['degToRad']), Fraction(47, 2)))
        d, lat, h = v['declinationRad'], v['latitudeRad'], v['hourAngleRad']
        self.mark('ShadowPoint', 1)
        e = single(add(mul(sin(d), sin(lat)), mul(mul(cos(lat), cos(h)), cos(d))))
        self.mark('ShadowPoint', 2)
        alt = single(atan(div(e, sqrt(sub(1, mul(e, e))))))
        if v['hourAngleDeg'] == 0:
            az = PI_VALUE
        else:
            self.mark('ShadowPoint', 4)
            q = single(div(sub(mul(sin(d), cos(lat)), mul(mul(cos(d), sin(lat)), cos(h))), cos(alt)))
            self.mark('ShadowPoint', 5)
            az = single(sub(div(PI_VALUE, 2), atan(div(q, sqrt(sub(1, mul(q, q)))))))
            if v['hourAngleDeg'] > 0:
                az = single(sub(mul(2, PI_VALUE), az))
        self.mark('ShadowPoint', 7)
        w = single(sub(sub(az, v['wallAzimuthRad']), div(PI_VALUE, 2)))
        self.mark('ShadowPoint', 8)
        sx = single(tan(w))
        self.mark('ShadowPoint', 9)
        sy = single(div(-tan(alt), cos(w)))
        v.update(sunAltitude=alt, sunAzimuth=az, wallRelativeAzimuth=w, shadowX=sx, shadowY=sy)


RADIAL_NAMES = ['degToRad', 'latitudeRad', 'wallAzimuthRad', 'radialYUnit', 'radialXUnit',
                'radialY', 'radialX', 'obliqueGnomonLength']
SHADOW_NAMES = ['hourAngleDeg', 'hourAngleRad', 'declinationRad', 'sunAltitude', 'sunAzimuth',
                'wallRelativeAzimuth', 'shadowX', 'shadowY']

# (name, latitude, longitude, wallAzimuth, gnomonLength, timeZone)
SITES = [
    ('SouthEastWall', '45.5', '9.2', '60', '25', '1'),
    ('SouthWall', '41.9', '12.5', '90', '10', '1'),
    ('SouthWestWall', '38.1', '13.4', '125', '30', '1'),
    ('JustOff90', '44.4', '8.9', '90.00001', '10', '1'),
    ('SouthernNorthWall', '-33.9', '18.4', '270', '20', '2'),
    ('SouthernNorthEastWall', '-34.6', '-58.4', '300', '15', '-3'),
    ('Wall180', '45', '12', '180', '10', '1'),
    ('Latitude90', '90', '0', '90', '10', '0'),
    # The summer sun rises a hair before 6: the sine of its altitude at 6 is
    # about 3e-11, the difference of two terms of about 0.3, and 53-bit
    # intermediates change its stored value from the 7th bit on.
    ('DoubleSensitive', '47.586', '-13.421', '90', '10', '1'),
]
# (clock time, season offset k)
POINTS = [(6, 1), (8, -1), (10, 1), (12, 0), (15, 1), (17, 0)]


def literal(value):
    text = repr(float(value))
    return text + 'f' if ('.' in text or 'e' in text) else text + '.0f'


def exact_literal(value):
    """A single as a C++ hexadecimal literal, so the test gets the very single
    the entry reads, with no second reading by the compiler."""
    mantissa, exponent = float(value).hex().split('p')
    return mantissa.rstrip('0').rstrip('.') + 'p' + exponent + 'f'


def run_site(name, lat, lon, az, g, tz):
    site = Site(lat, lon, az, g, tz)
    site.derive()
    site.unit_radial()
    site.results()
    radial = [bits_of(site.v[n]) for n in RADIAL_NAMES]
    points = []
    for clock, season in POINTS:
        site.shadow(clock, season)
        points.append((clock, season, [bits_of(site.v[n]) for n in SHADOW_NAMES]))
    return radial, points


def hexes(values):
    return ', '.join('0x%08Xu' % b for b in values)


def emit():
    print('// Generated by reference_geometry.py: exact stored singles, as bit patterns.')
    print('// Radial: ' + ', '.join(RADIAL_NAMES))
    print('// Shadow: ' + ', '.join(SHADOW_NAMES))
    check_typed_reading()
    for name, *typed in SITES:
        radial, points = run_site(name, *typed)
        print('// %s: typed %s' % (name, ', '.join(typed)))
        print('{"%s", {%s},' % (name, ', '.join(exact_literal(typed_single(t)) for t in typed)))
        print(' {%s},' % hexes(radial))
        print(' {')
        for clock, season, values in points:
            print('  {%s, %d, {%s}},' % (literal(clock), season, hexes(values)))
        print(' }},')


def compare(grid):
    """Stored values that 53-bit intermediates would change."""
    global BITS
    for case in grid:
        case = case[1:]
        results = []
        for bits in (64, 53):
            BITS = bits
            try:
                results.append(run_site('x', *case))
            except FaultError as fault:
                results.append(('fault', fault.error))
        BITS = 64
        if results[0] != results[1]:
            print(case, results[0], results[1])


# The routine numbers of the fault report ("RRRR:SSSS"), by the names the
# scripts mark their places with.
ROUTINES = {
    'Startup': 0x0100,
    'DeriveAngles': 0x0119,
    'HourAngle': 0x0121,
    'SeasonDeclination': 0x0122,
    'ShadowPoint': 0x0123,
    'UnitRadialPoint': 0x0124,
    'DialResults': 0x0125,
    'ResultsScreen': 0x0130,
    'HourTable': 0x0140,
    'DialPlot': 0x0150,
}


if __name__ == '__main__':
    if '--compare' in sys.argv:
        compare(SITES)
    else:
        emit()
