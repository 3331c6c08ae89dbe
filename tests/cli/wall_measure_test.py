"""Measuring the wall with a nail's shadow, as a user meets it through the real
binary. Readings made from an independent sun (the almanac's approximate solar
coordinates with Greenwich sidereal time, Bennett's refraction: none of the
program's formulas) give each wall back; a summer-time reading given with the
winter zone is caught by its altitude; a sun below the horizon and every
malformed reading are refused; the board reads back as PDF (its grid measured
in pixels) and as SVG (an XML reader).

Usage: wall_measure_test.py BINARY VERSION
"""
import math
import os
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ET

from binary_runs import check, report, run

RAD = math.pi / 180


def julian_day(year, month, day, ut_hours):
    """Meeus (7.1), Gregorian calendar."""
    if month <= 2:
        year, month = year - 1, month + 12
    a = year // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day + b - 1524.5 + ut_hours / 24


def almanac_sun(jd):
    """The Astronomical Almanac's low-precision sun: right ascension and
    declination (degrees), good to about 1' within two centuries of 2000."""
    d = jd - 2451545.0
    g = (357.529 + 0.98560028 * d) * RAD
    q = 280.459 + 0.98564736 * d
    ecliptic = (q + 1.915 * math.sin(g) + 0.020 * math.sin(2 * g)) * RAD
    obliquity = (23.439 - 0.00000036 * d) * RAD
    ra = math.atan2(math.cos(obliquity) * math.sin(ecliptic), math.cos(ecliptic)) / RAD
    dec = math.asin(math.sin(obliquity) * math.sin(ecliptic)) / RAD
    return ra, dec


def sky(lat, lon, zone, date, clock):
    """Azimuth from the North (clockwise) and apparent altitude of the sun."""
    year, month, day = (int(v) for v in date.split("-"))
    h, m, *s = (int(v) for v in clock.split(":"))
    jd = julian_day(year, month, day, h + m / 60 + (s[0] if s else 0) / 3600 - zone)
    ra, dec = almanac_sun(jd)
    gmst_hours = 18.697374558 + 24.06570982441908 * (jd - 2451545.0)
    hour_angle = (gmst_hours * 15 + lon - ra) * RAD
    phi, delta = lat * RAD, dec * RAD
    altitude = math.asin(math.sin(phi) * math.sin(delta) + math.cos(phi) * math.cos(delta) * math.cos(hour_angle)) / RAD
    azimuth = math.atan2(-math.sin(hour_angle),
                         math.tan(delta) * math.cos(phi) - math.sin(phi) * math.cos(hour_angle)) / RAD % 360
    # Bennett gives the refraction from the apparent altitude: solved for it.
    apparent = altitude
    for _ in range(20):
        apparent = altitude + 1 / math.tan((apparent + 7.31 / (apparent + 4.4)) * RAD) / 60
    return azimuth, apparent


def reading(site, date, clock, wall, nail=50.0):
    """The --shadow value a nail square to the wall of azimuth wall (its base
    line: the normal points a quarter turn clockwise of it) shows."""
    lat, lon, zone = site
    azimuth, altitude = sky(lat, lon, zone, date, clock)
    alpha = (azimuth - (wall + 90) + 180) % 360 - 180
    assert abs(alpha) < 75 and altitude > 5, (site, date, clock, wall, alpha, altitude)
    right = nail * math.tan(alpha * RAD)
    down = nail * math.tan(altitude * RAD) / math.cos(alpha * RAD)
    return f"--shadow={date},{clock},{nail:g},{right:.4f},{down:.4f}"


def site_options(site):
    lat, lon, zone = site
    return [f"--latitude={lat}", f"--longitude={lon}", f"--zone={zone}"]


def angle_between(a, b):
    return abs((a - b + 180) % 360 - 180)


ITALY = (45, 12.5, 1)
SOUTHERN = (-34.6, -58.4, -3)  # a wall in the southern hemisphere, facing North
# (site, wall azimuth, readings as (date, clock)): morning and afternoon.
ROUND_TRIP = [
    (ITALY, 90, [("2026-03-20", "09:30"), ("2026-12-21", "10:00"), ("2026-06-10", "14:45"), ("2026-09-23", "15:30")]),
    (ITALY, 60, [("2026-03-20", "08:00"), ("2026-06-10", "07:30"), ("2026-03-20", "14:00:30")]),
    (ITALY, 120, [("2026-03-20", "10:00"), ("2026-09-23", "15:00"), ("2026-06-10", "17:45")]),
    (ITALY, 20, [("2026-06-10", "06:15"), ("2026-03-20", "08:00"), ("2026-12-21", "10:30")]),
    (ITALY, 160, [("2026-06-10", "17:00"), ("2026-03-20", "15:30"), ("2026-12-21", "13:40")]),
    (SOUTHERN, 270, [("2026-06-21", "10:00"), ("2026-06-21", "15:00"), ("2026-09-23", "10:00"), ("2026-09-23", "15:30")]),
    (SOUTHERN, 300, [("2026-03-20", "09:00"), ("2026-03-20", "14:30")]),
]


def printed_azimuth(stdout):
    found = re.search(r"^Da usare: --azimuth=(\d+\.\d\d)$", stdout, re.M)
    return float(found.group(1)) if found else None


def round_trip():
    worst = 0.0
    for site, wall, times in ROUND_TRIP:
        shadows = [reading(site, date, clock, wall) for date, clock in times]
        # Each reading alone, then all of them together.
        for args in [[s] for s in shadows] + [shadows]:
            label = f"wall {wall} at {site}: {' '.join(args)}"
            r = run(site_options(site) + args)
            out = r.stdout.decode()
            check(label, r.returncode == 0 and r.stderr == b"", r.stderr.decode())
            got = printed_azimuth(out)
            check(label, got is not None and angle_between(got, wall) <= 0.05, out)
            check(label, "Attenzione" not in out, out)
            for shown in re.findall(r"parete: azimut (\d+\.\d\d)°", out):
                worst = max(worst, angle_between(float(shown), wall))
    print(f"round trip: worst wall azimuth of a single reading {worst:.3f} degrees off")


def faults():
    # 10:15 on a clock in summer time (zone 2), given with the winter zone.
    summer = reading((45, 12.5, 2), "2026-06-10", "10:15", 90)
    r = run(site_options(ITALY) + [summer])
    out = r.stdout.decode()
    warnings = [line for line in out.splitlines() if line.startswith("Attenzione:")]
    check("summer time", r.returncode == 0 and printed_azimuth(out) is not None, out)
    check("summer time warning", len(warnings) == 1 and "lettura 1" in warnings[0] and "altezza" in warnings[0] and
          re.search(r"differisce di [-+]\d+\.\d\d°", warnings[0]), out)
    # The same reading with the right zone gives no warning.
    r = run(site_options((45, 12.5, 2)) + [summer])
    check("summer time right", "Attenzione" not in r.stdout.decode(), r.stdout.decode())
    # Two readings that disagree by a degree: the spread warns, naming the farther.
    good = reading(ITALY, "2026-03-20", "09:30", 90)
    off = reading(ITALY, "2026-03-20", "15:00", 92)
    r = run(site_options(ITALY) + [good, off])
    out = r.stdout.decode()
    check("spread", r.returncode == 0 and re.search(r"^Attenzione: .*disperse.*lettura \d", out, re.M), out)
    # A sun below the horizon: refused, naming the reading, nothing on standard output.
    night = "--shadow=2026-06-10,23:00,50,10,20"
    r = run(site_options(ITALY) + [good, night])
    message = r.stderr.decode()
    check("night", r.returncode == 1 and r.stdout == b"", (r.returncode, r.stdout[:80]))
    check("night message", "lettura 2" in message and "2026-06-10,23:00" in message and "orizzonte" in message, message)


def refused():
    site = site_options(ITALY)
    good = "--shadow=2026-06-10,10:15,50,-31.2,18.4"
    cases = [
        (site + ["--shadow=2026-06-10,10:15,50"], ["--shadow", "lettura 1"]),
        (site + [good, "--shadow=2026-13-10,10:15,50,1"], ["--shadow", "lettura 2", "2026-13-10"]),
        (site + ["--shadow=2026-02-29,10:15,50,1"], ["2026-02-29"]),
        (site + ["--shadow=1582-12-31,10:15,50,1"], ["1582"]),
        (site + ["--shadow=3000-01-01,10:15,50,1"], ["3000"]),
        (site + ["--shadow=2026-06-10,24:00,50,1"], ["24:00"]),
        (site + ["--shadow=2026-06-10,10:60,50,1"], ["10:60"]),
        (site + ["--shadow=2026-06-10,10:15:5,50,1"], ["10:15:5"]),
        (site + ["--shadow=2026-06-10,10:15,0,1"], ["lettura 1", "chiodo"]),
        (site + ["--shadow=2026-06-10,10:15,-5,1"], ["chiodo"]),
        (site + ["--shadow=2026-06-10,10:15,50,1,5"[:-1] + "x"], ["BASSO"]),
        (site + ["--shadow=2026-06-10,10:15,50,1,-2"], ["BASSO"]),
        (site + ["--shadow=2026-06-10,10:15,50,1,2,3"], ["--shadow"]),
        (site + ["--shadow=2026-06-10,10:15,50,nan"], ["DESTRA", "nan"]),
        (site + ["--shadow=2026-06-10,10:15,50,1e9"], ["DESTRA"]),
        (site + [good] * 100 + ["--shadow=2026-06-10,10:16,50,1"], ["--shadow", "lettura 101", "100"]),
        (site + [good, "--azimuth=90"], ["--azimuth", "--shadow"]),
        (site + [good, "--gnomon=10"], ["--gnomon", "--shadow"]),
        (site + [good, "--template=t.svg"], ["--template", "--shadow"]),
        (site + [good, "--paper=a3"], ["--paper", "--shadow"]),
        (site + [good, "--shadow-board=b.svg"], ["--shadow-board", "--shadow"]),
        (site[:2] + [good], ["--zone", "--shadow"]),
        (["--latitude=91", "--longitude=0", "--zone=0", good], ["--latitude=91"]),
        (["--shadow-board=b.pdf", "--latitude=45"], ["--latitude", "--shadow-board"]),
        (["--shadow-board=b.pdf", "--mean-time"], ["--mean-time", "--shadow-board"]),
        (["--shadow-board=b.png"], ["--shadow-board=b.png", ".pdf"]),
        (["--shadow-board=b.pdf", "--nail=4.9"], ["--nail=4.9", "da 5 a 500"]),
        (["--shadow-board=b.pdf", "--nail=501"], ["--nail=501"]),
        (["--shadow-board=b.pdf", "--nail=5,5"], ["--nail=5,5"]),
        (["--nail=50"], ["--nail", "--shadow-board"]),
        (["--shadow-board=b.pdf", "--nail=50", "--nail=60"], ["--nail", "due volte"]),
    ]
    with tempfile.TemporaryDirectory() as folder:
        for args, words in cases:
            label = " ".join(a for a in args[-2:])
            r = run(args, cwd=folder)
            message = r.stderr.decode()
            check(label, r.returncode == 2, f"status {r.returncode}: {message}")
            check(label, all(w in message for w in words), message)
            check(label, r.stdout == b"", r.stdout[:80])
        check("refused boards", os.listdir(folder) == [], os.listdir(folder))
    # A hundred readings are taken.
    r = run(site + [good] * 100)
    check("100 readings", r.returncode == 0 and r.stdout.decode().count("\nLettura ") == 99, r.stderr.decode())


def dark_columns(pgm, row):
    """The ink of each column along one row of a binary PGM (0 white .. 255 black)."""
    header = pgm.split(b"\n", 3)
    width, height = (int(v) for v in header[1].split())
    pixels = header[3]
    return [255 - pixels[row * width + x] for x in range(width)], width, height


def bar_lengths(pixels, width, height, min_length=300, min_rows=5):
    """The lengths of the dark runs of at least min_length pixels that repeat,
    same start and end, on min_rows rows one under the other: a bar, which is
    thicker than any line of the grid."""
    streaks = {}
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        x = 0
        while x < width:
            if row[x] >= 128:
                x += 1
                continue
            start = x
            while x < width and row[x] < 128:
                x += 1
            if x - start >= min_length:
                last, rows, longest = streaks.get((start, x), (-2, 0, 0))
                rows = rows + 1 if last == y - 1 else 1
                streaks[(start, x)] = (y, rows, max(longest, rows))
    return [end - start for (start, end), (_, _, longest) in streaks.items() if longest >= min_rows]


def board_bars(pgm):
    """The bars across and the upright ones of a rendered sheet."""
    header = pgm.split(b"\n", 3)
    width, height = (int(v) for v in header[1].split())
    pixels = header[3]
    turned = bytes(pixels[y * width + x] for x in range(width) for y in range(height))
    return bar_lengths(pixels, width, height), bar_lengths(turned, height, width)


def board_pdf(folder):
    path = os.path.join(folder, "board.pdf")
    r = run([f"--shadow-board={path}", "--nail=37.5"])
    check("board pdf", r.returncode == 0 and r.stdout == b"", r.stderr.decode())
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    check("board one sheet", re.search(r"^Pages:\s+1$", info, re.M), info)
    check("board A4", "595.276 x 841.89" in info, info)
    words = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True).stdout
    for w in ["37.5 mm", "DESTRA", "BASSO", "piombo", "orologio regolato al secondo", "--shadow=", "10 cm"]:
        check("board words " + w, w in words, words[:400])
    # At 150 dpi, along a row 5.5 mm below the nail (between two lines across),
    # the heavier lines every 10 mm.
    dpi = 150
    pgm = subprocess.run(["pdftoppm", "-r", str(dpi), "-gray", "-singlefile", path], capture_output=True).stdout
    ink, width, _ = dark_columns(pgm, round((1 + 2.5 + 0.55) / 2.54 * dpi))  # margin, top band, 5.5 mm down
    # Each run of inked columns, its darkest column and its centre of ink: the
    # heavier lines are black, the millimetres grey.
    runs, x = [], 0
    while x < width:
        if ink[x] > 40:
            darkest, total, moment = 0, 0, 0
            while x < width and ink[x] > 40:
                darkest = max(darkest, ink[x])
                total += ink[x]
                moment += ink[x] * x
                x += 1
            runs.append((darkest, moment / total))
        x += 1
    centres = [c for darkest, c in runs if darkest > 200]
    gaps = [b - a for a, b in zip(centres, centres[1:])]
    ten_mm = dpi / 2.54
    check("board grid lines", len(centres) == 17, centres)
    check("board grid 10 mm", all(abs(g - ten_mm) <= 1 for g in gaps), (ten_mm, gaps))
    check("board grid 160 mm", abs(centres[-1] - centres[0] - 16 * ten_mm) <= 1, (centres[0], centres[-1]))
    # One pair of 10 cm bars, the sheet's in its margins, not the board's as well.
    across, upright = board_bars(pgm)
    check("board pdf one bar across", len(across) == 1 and abs(across[0] - 10 * ten_mm) <= 1, across)
    check("board pdf one bar upright", len(upright) == 1 and abs(upright[0] - 10 * ten_mm) <= 1, upright)
    # Letter and landscape: still one sheet.
    for paper in (["--paper=letter"], ["--paper=a3", "--landscape"]):
        r = run([f"--shadow-board={path}"] + paper)
        info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
        check("board " + paper[-1], r.returncode == 0 and re.search(r"^Pages:\s+1$", info, re.M), info)


def board_svg():
    r = run(["--shadow-board=-"])
    check("board svg", r.returncode == 0, r.stderr.decode())
    root = ET.fromstring(r.stdout)
    ns = "{http://www.w3.org/2000/svg}"
    groups = {g.get("id"): g for g in root.iter(ns + "g") if g.get("id")}
    for name in ["grid", "plumb-line", "nail", "thread-marks", "scale-bar", "upright-scale-bar", "title-block"]:
        check("board svg " + name, name in groups, sorted(groups))
    # 17 heavier lines across (every 10 mm from -80 to 80) and their x in mm from the nail.
    major = next(p for p in groups["grid"].iter(ns + "path") if p.get("id") == "grid-10mm").get("d")
    xs = sorted({float(x) for x, y in re.findall(r"M(-?[\d.]+),(-?[\d.]+) L\1,", major)})
    check("board svg grid", xs == [10.0 * i for i in range(-8, 9)], xs)
    bar = groups["upright-scale-bar"].find(ns + "line")
    check("board svg upright bar", bar is not None and abs(float(bar.get("y2")) - float(bar.get("y1")) - 100) < 1e-9,
          ET.tostring(bar) if bar is not None else "")
    texts = " ".join(t.text or "" for t in root.iter(ns + "text"))
    check("board svg nail", "50 mm" in texts, texts[:300])
    # The steps' second lines stand indented by their x (a reader may drop
    # leading spaces), the others at the block's left.
    steps = {(t.text or "").split(" ")[0]: float(t.get("x")) for t in groups["title-block"].iter(ns + "text")}
    check("board svg indent", steps["e"] > steps["1."] and steps["e"] == steps["un"] and steps["1."] == steps["2."],
          steps)


round_trip()
faults()
refused()
with tempfile.TemporaryDirectory() as folder:
    board_pdf(folder)
board_svg()
report()
