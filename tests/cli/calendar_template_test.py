"""The mean-time template and its calendar as a user meets them, through the
real binary: the analemmas' CSV read back by python's CSV reader, the
template by its XML reader. A South wall on its zone's meridian (latitude 45,
longitude 15, zone 1) with a 10 cm gnomon, for the year 2026.

Usage: calendar_template_test.py BINARY VERSION
"""
import csv
import datetime
import io
import math
import os
import re
import tempfile
import xml.etree.ElementTree as ET

from binary_runs import check, report, run

FIVE = ["--latitude=45", "--longitude=15", "--azimuth=90", "--gnomon=10", "--zone=1"]
SVG = "{http://www.w3.org/2000/svg}"


def analemma_rows(extra=()):
    r = run(FIVE + ["--analemmas=-", *extra])
    check("csv status", r.returncode == 0, r.stderr.decode())
    rows = list(csv.reader(io.StringIO(r.stdout.decode(), newline="")))
    check("csv header", rows[0] == ["ora", "data", "x_cm", "y_cm", "illuminato"], rows[0])
    return rows[1:]


def template_paths(folder, extra):
    """Each path of the template's SVG: id -> list of subpaths, points in wall cm."""
    path = os.path.join(folder, "dial.svg")
    r = run(FIVE + [f"--template={path}", *extra])
    check("svg status " + " ".join(extra), r.returncode == 0, r.stderr.decode())
    root = ET.parse(path).getroot()
    curves = {}
    for group in root.findall(SVG + "g"):
        # A curve is a path, or a group of paths with the curve's id.
        for curve in group:
            for element in curve.iter(SVG + "path"):
                for subpath in re.findall(r"M[^M]*", element.get("d")):
                    points = [(float(x) / 10, -float(y) / 10) for x, y in re.findall(r"([-\d.e]+),([-\d.e]+)", subpath)]
                    curves.setdefault((group.get("id"), curve.get("id")), []).append(points)
    return root, curves


def distance_to(point, pieces):
    """The distance from a point to the nearest segment of a curve, cm."""
    best = math.inf
    px, py = point
    for piece in pieces:
        for (ax, ay), (bx, by) in zip(piece, piece[1:]):
            dx, dy = bx - ax, by - ay
            t = 0 if dx == dy == 0 else max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
            best = min(best, math.hypot(px - ax - t * dx, py - ay - t * dy))
    return best


def rows_and_days():
    rows = analemma_rows(["--year=2026"])
    hours = sorted({float(r[0]) for r in rows})
    check("csv hours", hours == list(range(6, 19)), hours)
    check("csv days", len(rows) == 13 * 365, len(rows))
    check("csv order", [r[1] for r in rows[:3]] == ["2026-01-01", "2026-01-02", "2026-01-03"], rows[:3])
    check("csv lit", all(r[4] in ("0", "1") and (r[2] != "" or r[4] == "0") for r in rows), "a lit row without a point")
    leap = analemma_rows(["--year=2024", "--step=30"])
    check("leap year", len(leap) == 25 * 366 and any(r[1] == "2024-02-29" for r in leap), len(leap))
    return rows


def noon_analemma(folder, rows):
    noon_rows = [r for r in rows if r[0] == "12"]
    noon = [(r[1], float(r[2]), float(r[3])) for r in noon_rows if r[4] == "1"]
    # The sun stands on the meridian at noon within the equation of time, so
    # it is in front of the wall every day; a day on which the clock meets
    # the sun within a few seconds can fault (the azimuth's cosine rounds to
    # -1) and is a gap with empty fields.
    gaps = [r for r in noon_rows if r[4] != "1"]
    check("noon lit all year", len(noon) >= 360 and all(r[2] == r[3] == "" for r in gaps), gaps)
    west = min(noon, key=lambda p: p[1])
    east = max(noon, key=lambda p: p[1])
    # The sun lags the clock by up to 14.2 minutes about 11 February (its
    # shadow to the West, left on a South wall) and leads it by up to 16.4
    # about 3 November. On the wall the hours spread wider as the winter sun
    # climbs, which moves the widest point some days toward the equinoxes.
    check("both sides of noon", west[1] < -0.5 and east[1] > 0.5, (west, east))
    check("widest in February", "2026-02-01" <= west[0] <= "2026-02-21", west)
    check("widest about November", "2026-10-24" <= east[0] <= "2026-11-13", east)
    _, curves = template_paths(folder, ["--mean-time", "--year=2026"])
    # Two unbroken strokes, the solid and the dashed branch, though a day's
    # point may fault next to the meridian.
    check("noon analemma drawn", len(curves.get(("analemmas", "hour-12"), [])) == 2, curves.get(("analemmas", "hour-12")))
    # The ends meet the solstice curves where they cross the noon line: both
    # lie where the sun turns, at the year's extreme declinations.
    for name, end in [("december-solstice", max(noon, key=lambda p: p[2])), ("june-solstice", min(noon, key=lambda p: p[2]))]:
        points = [p for piece in curves[("date-lines", name)] for p in piece]
        crossing = min(points, key=lambda p: abs(p[0]))
        check("end at " + name, abs(crossing[0]) < 1e-9 and abs(crossing[1] - end[2]) < 0.1, (crossing, end))
        check("solstice day " + name, end[0][5:7] == ("12" if name[0] == "d" else "06"), end)
    # The equinox days of 2026 by the almanac: 20 March (14:46 UT) and
    # 23 September (0:05 UT), the days whose noon declination is nearest 0.
    equinox = curves[("date-lines", "equinox")]
    for day in ["2026-03-20", "2026-09-23"]:
        point = next((p[1], p[2]) for p in noon if p[0] == day)
        check("equinox " + day, distance_to(point, equinox) < 0.1, (point, distance_to(point, equinox)))


def analemma_branches(folder):
    # This year as the run saw it: taken before and after, for a run at the
    # turn of the year.
    years = {str(datetime.date.today().year)}
    root, _ = template_paths(folder, ["--mean-time", "--step=30"])
    years.add(str(datetime.date.today().year))
    group = next(g for g in root.iter(SVG + "g") if g.get("id") == "analemmas")
    # An analemma is a path, or a group of a solid and a dashed path.
    dashes = {curve.get("id"): {p.get("stroke-dasharray") is not None for p in curve.iter(SVG + "path")}
              for curve in group}
    check("half hours", "hour-12.5" in dashes, sorted(dashes))
    check("a solid and a dashed branch", dashes.get("hour-12") == {True, False}, dashes.get("hour-12"))
    texts = [t.text for t in root.iter(SVG + "text")]
    check("hour labels", "12" in texts and "12.5" not in texts, texts)
    check("title: the time and this year",
          any("tempo medio" in (t or "") and any(y in t for y in years) for t in texts), texts)


def date_line_sets(folder):
    expected = {"signs": (7, "Cancro"), "months": (12, "giu"), "solstices": (3, "21 giugno")}
    for name, (count, label) in expected.items():
        root, curves = template_paths(folder, [f"--date-lines={name}", "--year=2026"])
        ids = {i for g, i in curves if g == "date-lines"}
        check(name + " curves", len(ids) == count, sorted(ids))
        texts = [t.text for t in root.iter(SVG + "text")]
        check(name + " labels", label in texts, texts)
    # Two signs that share a declination share a curve: 0° and 180° both at 0.
    _, curves = template_paths(folder, ["--date-lines=signs"])
    check("signs share", ("date-lines", "signs-ariete-bilancia") in curves, sorted(curves))


REFUSED = [
    (["--year=26", "--table=-"], "--year=26"),
    (["--year=20x6", "--table=-"], "--year=20x6"),
    (["--year=3000", "--table=-"], "--year=3000"),
    (["--year=1582", "--table=-"], "--year=1582"),
    (["--date-lines=weeks", "--table=-"], "--date-lines=weeks"),
    (["--analemmas="], "--analemmas"),
    (["--mean-time"], "--mean-time"),
    (["--analemmas=-", "--table=-"], "stesso file"),
]


def refused():
    for args, words in REFUSED:
        r = run(FIVE + args)
        check(" ".join(args), r.returncode == 2 and words in r.stderr.decode() and r.stdout == b"",
              (r.returncode, r.stderr.decode()))


def help_words():
    text = run(["--help"]).stdout.decode()
    for words in ["--mean-time", "--year", "--date-lines", "--analemmas", "equazione del tempo"]:
        check("help " + words, words in text)


with tempfile.TemporaryDirectory() as folder:
    noon_analemma(folder, rows_and_days())
    analemma_branches(folder)
    date_line_sets(folder)
refused()
help_words()
report()
