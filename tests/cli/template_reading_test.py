"""The template's SVG as a vector editor and a maker meet it, through the real
binary, read back by python's XML reader: the pens that tell the hours apart,
straight lines as two-point paths, labels named after what they label, the
solstice curves named by month.

Usage: template_svg_test.py BINARY VERSION
"""
import math
import os
import re
import subprocess
import tempfile
import xml.etree.ElementTree as ET

from binary_runs import check, report, run

SVG = "{http://www.w3.org/2000/svg}"
SITES = {
    "south wall": ["--latitude=45", "--longitude=15", "--azimuth=90", "--gnomon=10", "--zone=1"],
    "40 west": ["--latitude=41.9", "--longitude=12.5", "--azimuth=130", "--gnomon=15", "--zone=1"],
    "30 east": ["--latitude=45", "--longitude=12", "--azimuth=60", "--gnomon=10", "--zone=1"],
    "south, north wall": ["--latitude=-33.9", "--longitude=151", "--azimuth=270", "--gnomon=10", "--zone=10"],
}


def svg_of(folder, site, extra):
    path = os.path.join(folder, "dial.svg")
    r = run(SITES[site] + [f"--template={path}", *extra])
    check(f"status {site} {extra}", r.returncode == 0, r.stderr.decode())
    return ET.parse(path).getroot()


def curves_of(root, group_id):
    """id -> the paths of each curve of a group (a path, or a group of paths)."""
    group = next(g for g in root.iter(SVG + "g") if g.get("id") == group_id)
    return {curve.get("id"): list(curve.iter(SVG + "path")) for curve in group}


def hour_of(curve_id):
    return float(curve_id.removeprefix("hour-"))


def pens_tell_the_hours_apart(folder):
    """Whole hours at least 20 % wider than half hours, half hours than quarter
    hours, and the noon line the widest line of the template, in both modes."""
    for site in ("south wall", "40 west", "south, north wall"):
        for extra in (["--step=15"], ["--step=15", "--mean-time"]):
            root = svg_of(folder, site, extra)
            group = "analemmas" if "--mean-time" in extra else "hour-lines"
            widths = {}
            for curve, paths in curves_of(root, group).items():
                widths[curve] = {float(p.get("stroke-width")) for p in paths}
                check(f"{site} {extra} {curve}: one pen", len(widths[curve]) == 1, widths[curve])
            rank = {"whole": set(), "half": set(), "quarter": set()}
            for curve, w in widths.items():
                minutes = round(hour_of(curve) * 60) % 60
                if hour_of(curve) != 12:
                    rank["whole" if minutes == 0 else "half" if minutes == 30 else "quarter"] |= w
            where = f"{site} {extra}"
            check(where + ": every rank drawn", all(rank.values()), rank)
            if not all(rank.values()):
                continue
            check(where + ": whole over half", min(rank["whole"]) >= 1.2 * max(rank["half"]), rank)
            check(where + ": half over quarter", min(rank["half"]) >= 1.2 * max(rank["quarter"]), rank)
            every = [float(p.get("stroke-width")) for p in root.iter(SVG + "path")]
            noon = widths.get("hour-12", {0})
            check(where + ": noon the heaviest", min(noon) > max(w for w in every if w not in noon), (noon, max(every)))


def straight_lines_are_two_point_paths(folder):
    root = svg_of(folder, "40 west", ["--step=30"])
    for group in ("hour-lines", "substyle"):
        for curve, paths in curves_of(root, group).items():
            for path in paths:
                for subpath in re.findall(r"M[^M]*", path.get("d")):
                    points = re.findall(r"[-\d.]+,[-\d.]+", subpath)
                    check(f"{curve} two points", len(points) == 2, subpath[:80])


def names_of_curves_and_labels(folder):
    root = svg_of(folder, "south wall", [])
    groups = {g.get("id") for g in root.iter(SVG + "g")}
    for group in ("substyle", "date-lines", "hour-lines", "gnomon-foot", "radial-point", "labels", "title-block",
                  "scale-bar"):
        check("group " + group, group in groups, sorted(groups))
    dates = set(curves_of(root, "date-lines"))
    check("solstices by month", dates == {"june-solstice", "equinox", "december-solstice"}, dates)
    labels = {t.get("id"): t.text for t in next(g for g in root.iter(SVG + "g") if g.get("id") == "labels")}
    for label, text in [("label-hour-7", "7"), ("label-hour-12", "12"), ("label-june-solstice", "21 giugno"),
                        ("label-december-solstice", "21 dicembre"), ("label-gnomon-foot", "piede dello gnomone")]:
        check(label, labels.get(label) == text, sorted(labels))
    # Every label names a curve or a mark of the file.
    ids = {e.get("id") for e in root.iter() if e.get("id")}
    for label in labels:
        named = label.removeprefix("label-")
        if named not in ids:
            named = re.sub(r"-\d+$", "", named)  # a second label of the same object
        check(label + " names something", named in ids, label)


INK_SITES = {
    "south wall": ["--latitude=45", "--longitude=15", "--azimuth=90", "--gnomon=10", "--zone=1"],
    "30 east": ["--latitude=45", "--longitude=12", "--azimuth=60", "--gnomon=10", "--zone=1"],
    "30 west": ["--latitude=45", "--longitude=12", "--azimuth=120", "--gnomon=10", "--zone=1"],
    "70 east": ["--latitude=45", "--longitude=9.2", "--azimuth=20", "--gnomon=8", "--zone=1"],
    "70 west": ["--latitude=45", "--longitude=9.2", "--azimuth=160", "--gnomon=8", "--zone=1"],
    "north wall in the south": ["--latitude=-33.9", "--longitude=151", "--azimuth=270", "--gnomon=10", "--zone=10"],
    "latitude 64": ["--latitude=64", "--longitude=10", "--azimuth=90", "--gnomon=10", "--zone=1"],
    "mean time, months": ["--latitude=45", "--longitude=12", "--azimuth=90", "--gnomon=10", "--zone=1", "--mean-time",
                          "--date-lines=months", "--year=2026", "--step=30"],
    # Sites where no ring round the object is free: the label goes to the
    # nearest free place of the area, with a leader.
    "latitude 70": ["--latitude=70", "--longitude=15", "--azimuth=90", "--gnomon=10", "--zone=1"],
    "latitude 64, 40 west": ["--latitude=64", "--longitude=10", "--azimuth=130", "--gnomon=10", "--zone=1"],
    "quarter hours": ["--latitude=45", "--longitude=12", "--azimuth=90", "--gnomon=10", "--zone=1", "--step=15"],
    "quarter hours, north wall": ["--latitude=-34", "--longitude=151", "--azimuth=270", "--gnomon=10", "--zone=10",
                                  "--step=15"],
    "gnomon 1 cm": ["--latitude=45", "--longitude=12", "--azimuth=90", "--gnomon=1", "--zone=1"],
    "mean time, quarter hours, signs": ["--latitude=41.9", "--longitude=12.5", "--azimuth=130", "--gnomon=15",
                                        "--zone=1", "--mean-time", "--step=15", "--date-lines=signs", "--year=2026"],
    "30 east, summer time": ["--latitude=45", "--longitude=12", "--azimuth=60", "--gnomon=10", "--zone=1", "--summer-time"],
    "south, summer time": ["--latitude=-33.9", "--longitude=151", "--azimuth=270", "--gnomon=10", "--zone=10",
                           "--summer-time", "--area=-80,30,80,-120"],
}
# What the dial's labels must keep clear of, and the labels themselves: the
# lines a maker reads and the marks (the construction lines, for setting the
# template up, may lie under a label).
LINE_GROUPS = {"substyle", "date-lines", "analemmas", "hour-lines", "gnomon-foot", "radial-point"}


def grey_pixels(svg_text, folder, name):
    """The SVG rendered as another program draws it: rsvg-convert to PDF,
    pdftoppm to grey at 100 dpi. Width, height, bytes."""
    svg = os.path.join(folder, name + ".svg")
    with open(svg, "w", encoding="utf-8") as f:
        f.write(svg_text)
    pdf = os.path.join(folder, name + ".pdf")
    subprocess.run(["rsvg-convert", "-f", "pdf", "-o", pdf, svg], check=True)
    subprocess.run(["pdftoppm", "-gray", "-r", "100", "-singlefile", pdf, os.path.join(folder, name)], check=True)
    with open(os.path.join(folder, name + ".pgm"), "rb") as f:
        data = f.read()
    magic, width, height, maxval, pixels = data.split(maxsplit=4)
    return int(width), int(height), pixels


def no_label_ink_on_line_ink(folder):
    """The template drawn twice, once with its lines and marks alone and once
    with the dial's labels alone: no pixel is inked in both. The summer
    numbers, drawn a third time, share no pixel with either."""
    ET.register_namespace("", SVG[1:-1])
    for site, args in INK_SITES.items():
        path = os.path.join(folder, "ink.svg")
        r = run(args + [f"--template={path}"])
        check("ink " + site, r.returncode == 0, r.stderr.decode())
        tree = ET.parse(path)
        root = tree.getroot()
        groups = [g for g in root if g.tag == SVG + "g"]

        def keeping(keep):
            for g in groups:
                if g in root:
                    root.remove(g)
            for g in groups:
                if keep(g):
                    root.append(g)
            return ET.tostring(root, encoding="unicode")

        lines = keeping(lambda g: g.get("id") in LINE_GROUPS)
        labels_group = next(g for g in groups if g.get("id") == "labels")
        leaders = [p for p in labels_group if p.tag == SVG + "path"]
        for p in leaders:
            labels_group.remove(p)  # a leader joins its label to the line, by design
        labels = keeping(lambda g: g is labels_group)
        w, h, line_ink = grey_pixels(lines, folder, "lines")
        _, _, label_ink = grey_pixels(labels, folder, "labels")
        both = sum(1 for a, b in zip(line_ink, label_ink) if a < 160 and b < 160)
        check(site + ": no label on a line", both == 0, f"{both} pixels inked by both, {len(leaders)} leaders")
        summer = next((g for g in groups if g.get("id") == "summer-labels"), None)
        if summer is not None:
            _, _, summer_ink = grey_pixels(keeping(lambda g: g is summer), folder, "summer")
            crossed = sum(1 for a, b, c in zip(line_ink, label_ink, summer_ink) if c < 160 and min(a, b) < 160)
            check(site + ": no summer number on a line or label", crossed == 0, f"{crossed} pixels")


def alignment_labels_by_their_own_lines(folder):
    """Each alignment line's label, as rendered, crosses neither of the other
    two: a label over the plumb line would read as the plumb line's. Its ink
    measured alone in the page; the lines' places read from their paths."""
    ET.register_namespace("", SVG[1:-1])
    area = {"with the radial point": [], "radial point off the area": ["--area=-60,-5,60,-60"]}
    for case, extra in area.items():
        path = os.path.join(folder, "align.svg")
        r = run(INK_SITES["30 east"] + extra + [f"--template={path}"])
        check("align " + case, r.returncode == 0, r.stderr.decode())
        root = ET.parse(path).getroot()
        left, top, width, height = (float(v) for v in root.get("viewBox").split())
        by_id = {e.get("id"): e for e in root.iter() if e.get("id")}
        places = {}  # line id -> ("x" or "y", mm)
        for line in ("plumb", "horizon", "true-noon"):
            if line in by_id:
                x1, y1, x2, y2 = (float(v) for v in re.findall(r"-?[\d.]+", by_id[line].get("d")))
                places[line] = ("x", x1) if x1 == x2 else ("y", y1)
        check(case + ": true noon drawn", "true-noon" in places, sorted(places))
        for g in [g for g in root if g.tag == SVG + "g"]:
            root.remove(g)
        for line in places:
            text = by_id["label-" + line]
            group = ET.SubElement(root, SVG + "g", {"font-family": "sans-serif"})
            group.append(text)
            w, h, ink = grey_pixels(ET.tostring(root, encoding="unicode"), folder, "align-" + line)
            root.remove(group)
            inked = [i for i, v in enumerate(ink) if v < 160]
            mm = 25.4 / 100
            xs = [left + (i % w) * mm for i in inked]
            ys = [top + (i // w) * mm for i in inked]
            for other, (axis, at) in places.items():
                if other == line:
                    continue
                low, high = (min(xs), max(xs)) if axis == "x" else (min(ys), max(ys))
                check(f"{case}: {line}'s label off the {other} line", not low <= at <= high, f"{low:.1f} to {high:.1f}, line at {at}")


def substyle_degrees(latitude, declination):
    """The substyle's angle from the vertical on a vertical wall declining by
    declination from the equator's side: atan(sin D / tan phi)."""
    return abs(math.degrees(math.atan(math.sin(math.radians(declination)) / math.tan(math.radians(latitude)))))


def angles_in_words():
    # The working half of the substyle, from the radial point through the
    # foot: on a wall declining 30 deg East in the North it runs down to the
    # left; on a wall facing the equator it runs straight down (up in the
    # South, where the radial point lies below the foot). The polar style
    # leaves a southern wall in the North going down to the South, and a
    # northern wall in the South going down to the North.
    expected = {
        "30 east": [f"Sustilare: dal punto radiale al piede e oltre, {substyle_degrees(45, 30):.2f}° dalla verticale "
                    "verso il basso, a sinistra guardando la parete",
                    "Stilo polare: uscendo dalla parete scende di 45.00° sotto l'orizzontale, verso Sud",
                    "Declinazione della parete: 30.00° da Sud verso Est"],
        "south wall": ["Sustilare: dal punto radiale al piede e oltre, 0.00° dalla verticale verso il basso",
                       "Declinazione della parete: 0.00° (rivolta a Sud)"],
        "south, north wall": ["Stilo polare: uscendo dalla parete scende di 33.90° sotto l'orizzontale, verso Nord",
                              "Sustilare: dal punto radiale al piede e oltre, 0.00° dalla verticale verso il basso",
                              "Declinazione della parete: 180.00° (rivolta a Nord)"],
    }
    for site, lines in expected.items():
        r = run(SITES[site])
        printed = r.stdout.decode().splitlines()
        for line in lines:
            check(f"{site}: {line}", line in printed, printed)
        inclination = next((l for l in printed if l.startswith("Gnomone obliquo")), "")
        check(site + ": inclination from the upward vertical", "dalla verticale in alto" in inclination, inclination)


with tempfile.TemporaryDirectory() as folder:
    pens_tell_the_hours_apart(folder)
    straight_lines_are_two_point_paths(folder)
    names_of_curves_and_labels(folder)
angles_in_words()
with tempfile.TemporaryDirectory() as folder:
    no_label_ink_on_line_ink(folder)
    alignment_labels_by_their_own_lines(folder)
report()
