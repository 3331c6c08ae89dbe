"""The equation of time as a reader of the dial meets it, through the real
binary: --equation-of-time's CSV read by python's CSV reader, and the table
on a plain dial's SVG template read by its XML reader, the two in
agreement; a mean-time template, whose curves hold the equation already,
has no table.

Usage: equation_of_time_test.py BINARY VERSION
"""
import csv
import datetime
import io
import xml.etree.ElementTree as ET

from binary_runs import check, report, run

FIVE = ["--latitude=45", "--longitude=12.5", "--azimuth=90", "--gnomon=10", "--zone=1", "--year=2024"]
SVG = "{http://www.w3.org/2000/svg}"
MONTHS = ["gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"]

r = run(FIVE + ["--equation-of-time=-"])
check("csv status", r.returncode == 0, r.stderr.decode())
check("csv line ends", r.stdout.count(b"\r\n") == 367, r.stdout[:60])
rows = list(csv.reader(io.StringIO(r.stdout.decode(), newline="")))
check("csv header", rows[0] == ["data", "correzione_min"], rows[0])
days = {datetime.date.fromisoformat(d): float(v) for d, v in rows[1:]}
check("a row per day of the leap year", len(days) == 366 and min(days) == datetime.date(2024, 1, 1))
check("tenths", all(len(v.split(".")[1]) == 1 for _, v in rows[1:]))
# The sign: the sun slow in February (add), fast in early November (take off).
check("february adds", days[datetime.date(2024, 2, 11)] > 14, days[datetime.date(2024, 2, 11)])
check("november takes off", days[datetime.date(2024, 11, 3)] < -16, days[datetime.date(2024, 11, 3)])

r = run(FIVE + ["--template=-"])
check("svg status", r.returncode == 0, r.stderr.decode())
root = ET.fromstring(r.stdout)
group = next((g for g in root.iter(SVG + "g") if g.get("id") == "equation-of-time"), None)
check("the table's group", group is not None)
if group is not None:
    texts = [t.text for t in group.iter(SVG + "text")]
    check("the rule in words", any("aggiungere alla lettura della meridiana" in t and "togliere" in t for t in texts), texts[:2])
    check("summer time's note", any("ora legale" in t for t in texts))
    # The cells as a reader sees them: rows top down, each left to right.
    lines = {}
    for t in group.iter(SVG + "text"):
        if t.get("text-anchor") == "middle":
            lines.setdefault(round(float(t.get("y")), 2), []).append((float(t.get("x")), t.text))
    table = [[text for _, text in sorted(cells)] for _, cells in sorted(lines.items())]
    check("the months", table[0] == ["giorno"] + MONTHS, table[0])
    for row, day in zip(table[1:4], (1, 11, 21)):
        check(f"row {day}", row[0] == str(day) and len(row) == 13, row)
        for month, text in enumerate(row[1:], start=1):
            csv_value = days[datetime.date(2024, month, day)]
            check(f"{day} {MONTHS[month - 1]} signed", text == "0" or text[0] in "+-", text)
            check(f"{day} {MONTHS[month - 1]} as the csv", abs(int(text) - csv_value) <= 0.55, f"{text} vs {csv_value}")

r = run(FIVE + ["--mean-time", "--template=-"])
root = ET.fromstring(r.stdout)
check("no table under mean time", all(g.get("id") != "equation-of-time" for g in root.iter(SVG + "g")))

report()
