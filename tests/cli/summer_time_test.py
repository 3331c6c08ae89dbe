"""Summer time's second numbers as a reader of the SVG finds them, through
the real binary: every whole hour's summer number (id summer-label-hour-H)
reads H + 1, and on each hour lit from solstice to solstice it lies at the
summer end, nearer the hour's June solstice point than its December one in
the North and the other way in the South; those points are the table's
(--table, day 1 and -1) for straight hour lines and the analemmas' (June 21
and December 21) for mean time. Without --summer-time there are none.

Usage: summer_time_test.py BINARY VERSION
"""
import csv
import io
import math
import xml.etree.ElementTree as ET

from binary_runs import check, report, run

SVG = "{http://www.w3.org/2000/svg}"
SITES = {
    "North, 30 degrees East": (["-l", "45", "-o", "12.5", "-a", "60", "-g", "10", "-z", "1"], "june"),
    "South, North-facing": (["-l", "-33.9", "-o", "18.4", "-a", "270", "-g", "10", "-z", "2", "--area=-80,30,80,-120"], "december"),
}


def solstice_points(five, extra):
    """Hour -> {"june": (x, y), "december": (x, y)} in SVG mm, where both are lit."""
    mean = "--mean-time" in extra
    r = run(five + extra + (["--analemmas=-"] if mean else ["--table=-"]))
    rows = list(csv.reader(io.StringIO(r.stdout.decode(), newline="")))[1:]
    days = {"2026-06-21": "june", "2026-12-21": "december"} if mean else {"1": "june", "-1": "december"}
    points = {}
    for hour, day, x, y, lit in rows:
        if day in days and lit == "1" and float(hour).is_integer():
            points.setdefault(str(int(float(hour))), {})[days[day]] = (float(x) * 10, -float(y) * 10)
    return {h: p for h, p in points.items() if len(p) == 2}


def inside(point, box):
    left, top, width, height = box
    return left <= point[0] <= left + width and top <= point[1] <= top + height


def hour_after(hour):
    return str((int(hour) + 1) % 24)


for label, (five, summer) in SITES.items():
    for extra in ([], ["--mean-time", "--year=2026"]):
        case = f"{label} {' '.join(extra)}"
        r = run(five + extra + ["--summer-time", "--template=-"])
        check(f"{case}: status", r.returncode == 0, r.stderr.decode())
        root = ET.fromstring(r.stdout)
        by_id = {e.get("id"): e for e in root.iter() if e.get("id")}
        box = [float(v) for v in root.get("viewBox").split()]
        ends = solstice_points(five, extra)
        numbers = [e for i, e in by_id.items() if i.startswith("summer-label-hour-")]
        check(f"{case}: numbers", len(numbers) >= 8, len(numbers))
        tried = 0
        for text in numbers:
            hour = text.get("id").removeprefix("summer-label-hour-")
            check(f"{case}: {hour} reads", text.text == hour_after(hour), text.text)
            check(f"{case}: {hour} has its own label too", f"label-hour-{hour}" in by_id)
            if hour not in ends or not all(inside(p, box) for p in ends[hour].values()):
                continue
            tried += 1
            at = (float(text.get("x")), float(text.get("y")))
            winter = "december" if summer == "june" else "june"
            near, far = (math.dist(at, ends[hour][side]) for side in (summer, winter))
            check(f"{case}: {hour} at the summer end", near < far, f"{near:.1f} mm from its {summer} point, {far:.1f} from the other")
        check(f"{case}: hours lit from solstice to solstice", tried >= 3, tried)
        group = by_id.get("summer-labels")
        check(f"{case}: a style of their own", group is not None and group.get("font-style") == "italic")

r = run(SITES["North, 30 degrees East"][0] + ["--template=-"])
check("none without --summer-time", b"summer-label" not in r.stdout)

report()
