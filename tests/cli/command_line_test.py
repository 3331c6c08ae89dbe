"""The command line as a user meets it, through the real binary: each bad
value, range, unknown option and missing value gives its message, its status
and no file; an existing file survives a failed run unchanged; the table on
standard output reads back as CSV and agrees with the table screen; the SVG
reads back as XML.

Usage: command_line_test.py BINARY VERSION
"""
import csv
import decimal
import io
import os
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from binary_runs import BINARY, check, report, run

VERSION = sys.argv[2]
FIVE = ["--latitude=45", "--longitude=12.5", "--azimuth=90", "--gnomon=10", "--zone=1"]


def with_value(option, value):
    """The five values, one of them replaced."""
    return [a for a in FIVE if not a.startswith(f"--{option}=")] + [f"--{option}={value}"]


# (arguments, status, words the message must hold)
REFUSED = [
    (with_value("latitude", "45,5"), 2, ["--latitude", "45,5"]),
    (with_value("longitude", "4 5"), 2, ["--longitude", "4 5"]),
    (with_value("azimuth", "&H1F"), 2, ["--azimuth", "&H1F"]),
    (with_value("gnomon", "nan"), 2, ["--gnomon", "nan"]),
    (with_value("zone", "inf"), 2, ["--zone", "inf"]),
    (with_value("latitude", ""), 2, ["--latitude"]),
    (with_value("latitude", "1e"), 2, ["--latitude", "1e"]),
    (with_value("latitude", "90.001"), 2, ["--latitude=90.001", "da -90 a 90"]),
    (with_value("longitude", "-180.5"), 2, ["--longitude=-180.5", "da -180 a 180"]),
    (with_value("azimuth", "361"), 2, ["--azimuth=361", "da 0 a 360"]),
    (with_value("gnomon", "0"), 2, ["--gnomon=0", "maggiore di 0"]),
    (with_value("gnomon", "10001"), 2, ["--gnomon=10001", "10000 cm"]),
    (with_value("zone", "1e39"), 2, ["--zone=1e39", "da -14 a 14"]),
    (with_value("zone", "-14.5"), 2, ["--zone=-14.5", "da -14 a 14"]),
    (FIVE + ["--step=20"], 2, ["--step=20", "60, 30 o 15"]),
    (FIVE + ["--paper=a5"], 2, ["--paper=a5", "a4"]),
    (FIVE + ["--area=1,2,3"], 2, ["--area=1,2,3"]),
    (FIVE + ["--area=10,0,-10,-20"], 2, ["--area"]),
    (FIVE + ["--area=-1e7,10,10,-20"], 2, ["--area=-1e7,10,10,-20", "da -1000000 a 1000000"]),
    (FIVE[:4], 2, ["--zone"]),
    (FIVE + ["--latitude=44"], 2, ["--latitude", "due volte"]),
    (FIVE + ["--colour"], 2, ["--colour"]),
    (FIVE + ["-x"], 2, ["-x"]),
    (FIVE + ["--landscape=yes"], 2, ["--landscape"]),
    (FIVE + ["--latitude"], 2, ["--latitude", "manca il valore"]),
    (FIVE + ["-g"], 2, ["-g", "manca il valore"]),
    (FIVE + ["extra"], 2, ["extra"]),
    (["--step=30"], 2, ["--step"]),
]


def refused_cases(folder):
    target = os.path.join(folder, "dial.svg")
    table = os.path.join(folder, "dial.csv")
    for args, status, words in REFUSED:
        label = " ".join(args[len(FIVE) - 1:])
        # The files first, so that an option missing its value can come last.
        r = run(([f"--template={target}", f"--table={table}"] if args != ["--step=30"] else []) + args)
        message = r.stderr.decode()
        check(label, r.returncode == status, f"status {r.returncode}")
        check(label, all(w in message for w in words), message)
        check(label, "Provare 'meridiana --help'" in message, message)
        check(label, r.stdout == b"", r.stdout[:80])
    check("refused runs", os.listdir(folder) == [], os.listdir(folder))
    # One file under two names: the table would replace the template.
    for second in ["./dial.svg", os.path.join("..", os.path.basename(folder), "dial.svg")]:
        r = run(FIVE + ["--template=dial.svg", "--table=" + second], cwd=folder)
        check("same file " + second, r.returncode == 2 and "stesso file" in r.stderr.decode(), r.stderr.decode())
    check("same file", os.listdir(folder) == [], os.listdir(folder))


def write_failures(folder):
    existing = os.path.join(folder, "kept.svg")
    with open(existing, "w") as f:
        f.write("old")
    # A refused value and a failed write leave the file as it was.
    run(with_value("latitude", "95") + [f"--template={existing}"])
    a_folder = os.path.join(folder, "a-folder")
    os.mkdir(a_folder)
    cases = [
        (os.path.join(folder, "missing", "t.svg"), "No such file or directory"),
        (os.path.join(existing, "t.svg"), "Not a directory"),
        (a_folder, "Is a directory"),
    ]
    for path, reason in cases:
        option = "--table=" + path
        r = run(FIVE + [f"--template={existing}", option])
        message = r.stderr.decode()
        check(option, r.returncode == 1, f"status {r.returncode}")
        check(option, path in message and reason in message, message)
    # All or none: the template is not written when the table cannot be.
    check("existing file", open(existing).read() == "old", "the template before the failed table is written")
    # The whole lit dial of a gnomon over a metre long takes thousands of A4
    # sheets: refused, saying what to do, with the file left as it was.
    big = os.path.join(folder, "kept.pdf")
    with open(big, "w") as f:
        f.write("old")
    r = run(with_value("gnomon", "113") + [f"--template={big}"])
    message = r.stderr.decode()
    check("too many sheets", r.returncode == 1 and "2000 fogli" in message and "--area" in message, message)
    check("too many sheets, file kept", open(big).read() == "old", "the refused PDF replaced the file")
    os.remove(big)
    r = run(FIVE + [f"--template={existing}", "--table=" + a_folder])
    check("left behind", sorted(os.listdir(folder)) == ["a-folder", "kept.svg"], os.listdir(folder))
    check("a-folder", os.listdir(a_folder) == [], os.listdir(a_folder))
    # Through a link, a device is written as it stands (a full one fails) and a
    # file is replaced with the link left in place.
    to_full, to_file, linked = (os.path.join(folder, n) for n in ("to-full", "to-file", "linked.csv"))
    os.symlink("/dev/full", to_full)
    r = run(FIVE + ["--table=" + to_full])
    check("device", r.returncode == 1 and "No space left on device" in r.stderr.decode(), r.stderr.decode())
    check("device kept", os.path.islink(to_full) and os.path.exists("/dev/full") and
          not os.path.isfile("/dev/full"), "the device replaced")
    with open(linked, "w") as f:
        f.write("old")
    os.symlink("linked.csv", to_file)
    r = run(FIVE + ["--table=" + to_file])
    check("link", r.returncode == 0 and os.path.islink(to_file), r.stderr.decode())
    check("link target", open(linked, newline="").read() == run(FIVE + ["--table=-"]).stdout.decode(), "old")
    check("link temporary", sorted(os.listdir(folder)) == ["a-folder", "kept.svg", "linked.csv", "to-file", "to-full"],
          os.listdir(folder))
    with open("/dev/full", "wb") as full:
        r = subprocess.run([BINARY] + FIVE + ["--table=-"], stdout=full, stderr=subprocess.PIPE, timeout=60)
    check("full disk", r.returncode == 1 and "standard output" in r.stderr.decode(), r.stderr.decode())


def single(text):
    return struct.unpack("f", struct.pack("f", float(text)))[0]


def as_table_prints(value):
    """A single as the table screen prints it: two decimals, halves up."""
    rounded = decimal.Decimal(value).quantize(decimal.Decimal("0.01"), rounding=decimal.ROUND_HALF_UP)
    return f"{rounded:.2f}" if abs(value) <= 999 else "--.--"


def table_screen_rows(keys):
    """The hour rows of the table screen of an interactive run on the plain host."""
    r = run([], keys)
    screens = r.stdout.decode().split("\f\n")
    rows = {}
    for line in screens[2].splitlines():
        fields = line.split()
        if fields and fields[0].isdigit():
            rows[int(fields[0])] = fields[1:]
    return rows


def csv_table():
    r = run(FIVE + ["--table=-"])
    check("csv status", r.returncode == 0, r.stderr.decode())
    check("csv line ends", b"\r\n" in r.stdout and b"\n" not in r.stdout.replace(b"\r\n", b""))
    rows = list(csv.reader(io.StringIO(r.stdout.decode(), newline="")))
    check("csv header", rows[0] == ["ora", "giorno", "x_cm", "y_cm", "illuminato"], rows[0])
    body = rows[1:]
    check("csv rows", len(body) == 39, len(body))
    screen = table_screen_rows(b"45\n12.5\n90\n10\n1\nn  ")
    for i, (hour, day, x, y, lit) in enumerate(body):
        expected_hour, expected_day = 6 + i // 3, i % 3 - 1
        check("csv order", (hour, day) == (str(expected_hour), str(expected_day)), (hour, day))
        check("csv lit", lit in ("0", "1"), lit)
        printed = screen[expected_hour][2 * (i % 3): 2 * (i % 3) + 2]
        if x == "":
            check("csv gap", printed[0].endswith("infin") and lit == "0", (hour, day, printed))
            continue
        check("csv against the screen", [as_table_prints(single(x)), as_table_prints(single(y))] == printed,
              (hour, day, x, y, printed))
    # Noon at the equinox on a South wall: lit, straight below the foot.
    noon = body[(12 - 6) * 3 + 1]
    check("csv noon", noon[4] == "1" and float(noon[3]) < 0, noon)


def svg_template(folder):
    path = os.path.join(folder, "dial.svg")
    r = run(FIVE + [f"--template={path}", "--step=30"])
    check("svg status", r.returncode == 0, r.stderr.decode())
    root = ET.parse(path).getroot()
    ns = "{http://www.w3.org/2000/svg}"
    # The default area holds the whole lit dial within 6 gnomons of the foot
    # (the viewBox in mm):
    # the morning and evening lines run out sideways to 60 cm; the radial
    # point stands g tan(45°) = 10 cm above the foot, the single a hair above
    # it, so the top is 11 cm; the lowest lit shadow lies below the summer
    # noon point (g / tan(45° - 23.44°) = 25.4 cm down) and within the 60 cm.
    check("svg width", root.get("width") == "1200mm", root.get("width"))
    box = [float(v) for v in root.get("viewBox").split()]
    check("svg viewBox", box[0] == -600 and box[2] == 1200 and box[1] == -110 and 110 + 254 < box[3] <= 110 + 600, box)
    check("svg height", root.get("height") == f"{box[3]:g}mm", root.get("height"))
    id_list = [e.get("id") for e in root.iter() if e.get("id")]
    ids = set(id_list)
    check("svg ids unique", len(ids) == len(id_list), sorted(id_list))
    for group in ["hour-lines", "date-lines", "gnomon-foot", "radial-point", "substyle", "labels", "hour-12", "hour-12.5"]:
        check("svg id " + group, group in ids, sorted(ids))
    check("svg transform", all("transform" not in e.attrib for e in root.iter()), "a transform")
    texts = "".join(t.text or "" for t in root.iter(ns + "text"))
    check("svg scale note", "stampare al 100%" in texts, texts[:200])


def interactive_runs(folder):
    table = os.path.join(folder, "after.csv")
    r = run([f"--table={table}"], b"45\n12.5\n90\n10\n1\nn  ")
    check("interactive status", r.returncode == 0, r.stderr.decode())
    check("interactive file", open(table, newline="").read() == run(FIVE + ["--table=-"]).stdout.decode(), "differs")
    broken = os.path.join(folder, "broken.csv")
    r = run([f"--table={broken}"], b"45\n\x03")
    check("break status", r.returncode == 130, r.returncode)
    check("break message", "nessun file scritto" in r.stderr.decode(), r.stderr.decode())
    r = run([f"--table={broken}"], b"45\n12.5\n0\n10\n1\nn  ")
    check("error stop", r.returncode == 1 and "nessun file scritto" in r.stderr.decode(), r.stderr.decode())
    check("nothing after a stop", not os.path.exists(broken))


def help_and_version():
    r = run(["--help"])
    text = r.stdout.decode()
    check("help status", r.returncode == 0)
    for words in ["--latitude", "--template", "--table", "--step", "--area", "--paper", "--landscape",
                  "90 parete rivolta", "Sud-Est", "Sud-Ovest", "Est positiva", "1 in Italia", "2 con l'ora",
                  "X verso", "Y verso l'alto", ".pdf", ".svg"]:
        check("help " + words, words in text)
    # The program reads decimals with a point only, and --area's numbers are
    # separated by commas: the help writes no number with a decimal comma
    # (a shadow reading's fields are separated by commas too).
    plain = re.sub(r"--shadow=\S+", "", text)
    check("help decimal comma", re.search(r"\d,\d", plain) is None, re.findall(r".*\d,\d.*", plain))
    r = run(["--version"])
    check("version", r.stdout.decode() == f"meridiana {VERSION}\n", r.stdout)


with tempfile.TemporaryDirectory() as scratch:
    for name, test in [("refused", refused_cases), ("writes", write_failures), ("svg", svg_template),
                       ("interactive", interactive_runs)]:
        folder = os.path.join(scratch, name)
        os.mkdir(folder)
        test(folder)
csv_table()
help_and_version()
report()
