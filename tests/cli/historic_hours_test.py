"""The Italian, Babylonian and temporary hours as a user meets them, through
the real binary: --hours and its refusals, the hours table read back by
python's CSV reader, the template by its XML reader. Expected points come
from the planar-dial formulas of Meeus (Astronomical Algorithms, ch. 58, a
vertical plane), written here. The site: latitude 45 on a wall declining 30°
West (azimuth 120) with a 10 cm gnomon.

Usage: historic_hours_test.py BINARY VERSION
"""
import csv
import io
import math
import os
import re
import tempfile
import xml.etree.ElementTree as ET

import ezdxf

from binary_runs import check, report, run

G = 10
FIVE = ["--latitude=45", "--longitude=12.5", "--azimuth=120", f"--gnomon={G}", "--zone=1"]
SVG = "{http://www.w3.org/2000/svg}"
PHI, D = math.radians(45), math.radians(30)


def meeus(h, delta, phi=PHI, d=D):
    """The shadow point (cm) and whether the sun lights it."""
    nx = math.cos(d) * math.sin(h) - math.sin(d) * (math.sin(phi) * math.cos(h) - math.cos(phi) * math.tan(delta))
    ny = -math.cos(phi) * math.cos(h) - math.sin(phi) * math.tan(delta)
    q = math.sin(d) * math.sin(h) + math.sin(phi) * math.cos(d) * math.cos(h) - math.cos(phi) * math.cos(d) * math.tan(delta)
    altitude = math.sin(phi) * math.sin(delta) + math.cos(phi) * math.cos(delta) * math.cos(h)
    return (G * nx / q, G * ny / q), q > 0 and altitude > 0


def hour_angle(system, hour, delta, phi=PHI):
    h0 = math.acos(-math.tan(phi) * math.tan(delta))
    if system == "italiche":
        return h0 - math.radians(15 * (24 - hour))
    if system == "babilonesi":
        return -h0 + math.radians(15 * hour)
    return -h0 + hour * h0 / 6


def hours_rows(extra, site=FIVE):
    r = run(site + ["--hours-table=-", *extra])
    check("csv status " + " ".join(extra), r.returncode == 0, r.stderr.decode())
    rows = list(csv.reader(io.StringIO(r.stdout.decode(), newline="")))
    check("csv header", rows[0] == ["sistema", "ora", "giorno", "x_cm", "y_cm", "illuminato"], rows[0])
    check("csv line ends", r.stdout.count(b"\r\n") == len(rows), "not CRLF")
    return rows[1:]


def table():
    rows = hours_rows(["--hours=babylonian,temporary,italic", "--year=2026"])
    # Ordered by system as listed, then hour, then day.
    keys = [(r[0], int(r[1]), int(r[2])) for r in rows]
    expected = [(s, h, d) for s, last in [("babilonesi", 23), ("temporarie", 11), ("italiche", 23)]
                for h in range(1, last + 1) for d in (-1, 0, 1)]
    check("csv rows in order", keys == expected, keys[:6])
    # The year's solstices: 23.436° in 2026, within 0.005° of the rounded
    # 23.44 the worked values use; on this wall that moves a point by less
    # than 0.02 cm.
    for system, hour, day, x, y, lit in rows:
        delta = math.radians(23.44 * int(day))
        point, shines = meeus(hour_angle(system, int(hour), delta), delta)
        tolerance = 0.02 * max(1, math.hypot(*point) / G) ** 2
        check(f"{system} {hour} {day} point", x != "" and abs(float(x) - point[0]) < tolerance and
              abs(float(y) - point[1]) < tolerance, (x, y, point))
        # Where the sun is not near the horizon or the wall's plane.
        if abs(point[0]) < 6 * G and abs(point[1]) < 6 * G:
            check(f"{system} {hour} {day} lit", lit == ("1" if shines else "0"), (lit, shines))
    italian18 = {int(r[2]): (float(r[3]), float(r[4])) for r in rows if r[0] == "italiche" and r[1] == "18"}
    check("italian 18 at the equinox", max(abs(a - b) for a, b in zip(italian18[0], (-5.7735, -11.5470))) < 1e-3,
          italian18[0])
    # The temporary sixth hour is noon: x as the noon line's.
    sixth = [r for r in rows if r[0] == "temporarie" and r[1] == "6"]
    for r in sixth:
        delta = math.radians(23.44 * int(r[2]))
        check("temporary 6 is noon", abs(float(r[3]) - meeus(0, delta)[0][0]) < 0.02, r)
    # At latitude 70 the June solstice has no sunset: empty fields and 0.
    polar = hours_rows(["--hours=italic"], ["--latitude=70", "--longitude=20", "--azimuth=90", "--gnomon=5", "--zone=1"])
    june = [r for r in polar if r[2] == "1"]
    check("polar day: no point", june and all(r[3] == r[4] == "" and r[5] == "0" for r in june), june[:2])
    # At the equinox Italian 12 is sunrise plus six hours: the sun due East,
    # in the plane of this South wall, with no point.
    equinox = [r for r in polar if r[2] == "0"]
    check("polar: the equinox has points", all((r[3] != "") == (r[1] != "12") for r in equinox), equinox)


def template(folder, extra):
    path = os.path.join(folder, "dial.svg")
    if os.path.exists(path):
        os.remove(path)
    r = run(FIVE + [f"--template={path}", *extra])
    check("svg status " + " ".join(extra), r.returncode == 0, r.stderr.decode())
    return ET.parse(path).getroot()


def segments_of(element):
    """Each subpath of a path as its points, in wall cm."""
    pieces = []
    for subpath in re.findall(r"M[^M]*", element.get("d")):
        pieces.append([(float(x) / 10, -float(y) / 10) for x, y in re.findall(r"([-\d.e]+),([-\d.e]+)", subpath)])
    return pieces


def on_segment(p, a, b, tolerance):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)
    return -1e-9 <= t <= 1 + 1e-9 and math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy) < tolerance


def italian_and_babylonian(folder):
    root = template(folder, ["--hours=italic,babylonian", "--year=2026"])
    groups = {g.get("id"): g for g in root.iter(SVG + "g")}
    check("groups", "italic-hours" in groups and "babylonian-hours" in groups, sorted(groups))
    check("no modern lines", len(groups.get("hour-lines", [])) == 0, "modern lines drawn")
    paths = {p.get("id"): segments_of(p) for g in ("italic-hours", "babylonian-hours") for p in groups[g]}
    check("elements", "italic-18" in paths and "babylonian-6" in paths, sorted(paths))
    for name, pieces in paths.items():
        check(name + " straight", all(len(piece) == 2 for piece in pieces), pieces)
    # Italian 18 and Babylonian 6 both pass through the noon equinox point,
    # each on its own segment: Italian 18 meets the horizon line at -2.1706
    # gnomon lengths, Babylonian 6 at 0.0921.
    noon = (-5.7735, -11.5470)
    for name, crossing in [("italic-18", -21.706), ("babylonian-6", 0.921)]:
        a, b = paths[name][0]
        check(name + " through noon", on_segment(noon, a, b, 1e-3), (a, b))
        at_horizon = a[0] - a[1] * (b[0] - a[0]) / (b[1] - a[1])
        check(name + " horizon point", abs(at_horizon - crossing) < 2e-3, at_horizon)
    check("two segments, not one", paths["italic-18"][0] != paths["babylonian-6"][0], paths["italic-18"])
    # Labels: their ids, and no label's box on a line.
    labels = {t.get("id"): t for t in root.iter(SVG + "text") if t.get("id")}
    check("label ids", labels.get("label-italic-18") is not None and labels["label-italic-18"].text == "18",
          sorted(labels))
    check("babylonian labels slanted", labels.get("label-babylonian-6") is not None and
          labels["label-babylonian-6"].get("font-style") == "italic", sorted(labels))
    every_segment = [(p[i], p[i + 1]) for g in root.iter(SVG + "g") if g.get("id") not in ("labels", "title-block")
                     for e in g.iter(SVG + "path") for p in segments_of(e) for i in range(len(p) - 1)]
    for label_id, t in labels.items():
        if not re.match(r"label-(italic|babylonian)-", label_id):
            continue
        x, y, size = float(t.get("x")) / 10, -float(t.get("y")) / 10, float(t.get("font-size")) / 10
        y += 0.36 * size  # a label's baseline lies 0.36 of its height below its centre
        half_w, half_h = len(t.text) * 0.3 * size, 0.5 * size
        crossing = [s for s in every_segment if crosses_box(s, (x - half_w, y - half_h, x + half_w, y + half_h))]
        check(label_id + " off the lines", not crossing, crossing[:2])
    title = " ".join(t.text or "" for g in root.iter(SVG + "g") if g.get("id") == "title-block" for t in g.iter(SVG + "text"))
    check("title names the systems", "italiche" in title and "babilonesi" in title, title)


def shared_lines(folder):
    """Italian I and Babylonian I lie on one wall line (the suns of δ and -δ
    are opposite and cast one shadow point), each on its own segment: told
    apart by where they run. A wall at latitude 60 declining 70° East."""
    path = os.path.join(folder, "shared.svg")
    site = ["--latitude=60", "--longitude=12.5", "--azimuth=20", "--gnomon=10", "--zone=1"]
    r = run(site + ["--hours=italic,babylonian", "--area=-60,60,60,-60", f"--template={path}"])
    check("shared status", r.returncode == 0, r.stderr.decode())
    groups = {g.get("id"): g for g in ET.parse(path).getroot().iter(SVG + "g")}
    paths = {p.get("id"): segments_of(p) for g in ("italic-hours", "babylonian-hours") for p in groups[g]}
    shared = [n for n in range(1, 24) if f"italic-{n}" in paths and f"babylonian-{n}" in paths]
    check("lines shared by both systems", len(shared) >= 3, sorted(paths))
    for n in shared:
        (a, b), (c, e) = paths[f"italic-{n}"][0], paths[f"babylonian-{n}"][0]
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        off = max(abs((p[0] - a[0]) * uy - (p[1] - a[1]) * ux) for p in (c, e))
        check(f"{n}: one wall line", off < 1e-3, off)
        along = sorted((p[0] - a[0]) * ux + (p[1] - a[1]) * uy for p in (c, e))
        check(f"{n}: segments of their own", along[1] <= 1e-3 or along[0] >= length - 1e-3, (along, length))


def crosses_box(segment, box):
    """Whether a segment meets a box (left, bottom, right, top): Liang-Barsky."""
    (ax, ay), (bx, by) = segment
    t0, t1 = 0.0, 1.0
    for p, q in [(-(bx - ax), ax - box[0]), (bx - ax, box[2] - ax), (-(by - ay), ay - box[1]), (by - ay, box[3] - ay)]:
        if p == 0:
            if q < 0:
                return False
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return False
    return True


def temporary(folder):
    root = template(folder, ["--hours=modern,temporary"])
    groups = {g.get("id"): g for g in root.iter(SVG + "g")}
    check("temporary group", "temporary-hours" in groups and "hour-lines" in groups, sorted(groups))
    paths = {p.get("id"): segments_of(p) for p in groups.get("temporary-hours", [])}
    # The sixth is the noon line (H = 0), from two textbook points.
    (ax, ay), _ = meeus(0, math.radians(-10))
    (bx, by), _ = meeus(0, math.radians(10))
    sixth = [p for piece in paths.get("temporary-6", []) for p in piece]
    check("temporary 6 drawn", len(sixth) >= 2, sixth)
    for p in sixth:
        distance = abs((p[0] - ax) * (by - ay) - (p[1] - ay) * (bx - ax)) / math.hypot(bx - ax, by - ay)
        check("temporary 6 on the noon line", distance < 1e-3, (p, distance))
    # The others are curves: more than two points.
    check("temporary 3 a curve", any(len(piece) > 2 for piece in paths.get("temporary-3", [])), paths.get("temporary-3"))


def dxf_layers(folder):
    path = os.path.join(folder, "dial.dxf")
    r = run(FIVE + ["--hours=italic,babylonian,temporary", f"--template={path}"])
    check("dxf status", r.returncode == 0, r.stderr.decode())
    used = {e.dxf.layer for e in ezdxf.readfile(path).modelspace()}
    check("dxf layers", {"ITALIC_HOURS", "BABYLONIAN_HOURS", "TEMPORARY_HOURS"} <= used, sorted(used))
    check("dxf no modern lines", "HOUR_LINES" not in used, sorted(used))


REFUSED = ["", "italic,", ",italic", "roman", "italic,italic", "Italic", "italic babylonian", "modern,,italic"]


def refused(folder):
    path = os.path.join(folder, "refused.svg")
    for value in REFUSED:
        r = run(FIVE + [f"--hours={value}", f"--template={path}"])
        check(f"--hours={value!r}", r.returncode == 2 and "--hours" in r.stderr.decode() and not os.path.exists(path),
              (r.returncode, r.stderr.decode()))
    for args, words in [(["--hours-table=-"], "--hours-table"), (["--hours=modern", "--hours-table=-"], "--hours-table"),
                        (["--hours=italic"], "--hours"), (["--hours-table="], "--hours-table"),
                        (["--hours=italic", "--hours-table=-", "--table=-"], "stesso file")]:
        r = run(FIVE + args)
        check(" ".join(args), r.returncode == 2 and words in r.stderr.decode() and r.stdout == b"",
              (r.returncode, r.stderr.decode()))


def all_or_none(folder):
    """The hours table is one of the job's files: none is written if one fails."""
    table = os.path.join(folder, "hours.csv")
    r = run(FIVE + ["--hours=italic", f"--hours-table={table}", f"--template={folder}/no/such/folder/dial.svg"])
    check("a failed template writes no hours table", r.returncode == 1 and not os.path.exists(table),
          (r.returncode, r.stderr.decode()))


def help_words():
    text = run(["--help"]).stdout.decode()
    for words in ["--hours", "--hours-table", "italic", "babylonian", "temporary", "tramonto", "sorgere"]:
        check("help " + words, words in text)


with tempfile.TemporaryDirectory() as folder:
    table()
    italian_and_babylonian(folder)
    shared_lines(folder)
    temporary(folder)
    dxf_layers(folder)
    refused(folder)
    all_or_none(folder)
help_words()
report()
