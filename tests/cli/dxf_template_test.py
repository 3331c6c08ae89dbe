"""The DXF template as a cutting program reads it: the real binary's file
opened and audited by ezdxf (python3-ezdxf), and every polyline's vertices
against the SVG of the same dial, both in wall millimetres from the foot
(the SVG's y downward, the DXF's up). The gnomon sheet that the DXF carries
2 cm right of the dial is the --gnomon-template SVG's, moved as a whole.

Usage: dxf_template_test.py BINARY VERSION
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import ezdxf

from binary_runs import check, report, run

SVG = "{http://www.w3.org/2000/svg}"
TOLERANCE_MM = 0.001
SITES = {
    "south wall": ["-l", "45", "-o", "12.5", "-a", "90", "-g", "10", "-z", "1"],
    "30 degrees East": ["-l", "45", "-o", "12.5", "-a", "60", "-g", "10", "-z", "1"],
    "summer time, historic hours": ["-l", "45", "-o", "12.5", "-a", "60", "-g", "10", "-z", "1", "--summer-time",
                                    "--hours=modern,italic,babylonian"],
    "mean time, months": ["-l", "45", "-o", "12.5", "-a", "120", "-g", "10", "-z", "1", "--mean-time",
                          "--date-lines=months", "--year=2026", "--step=30"],
    "East wall": ["-l", "45", "-o", "12.5", "-a", "0", "-g", "10", "-z", "1"],
    "southern site": ["-l", "-33.9", "-o", "18.4", "-a", "270", "-g", "20", "-z", "2"],
    "historic hours": ["-l", "45", "-o", "12.5", "-a", "120", "-g", "10", "-z", "1",
                       "--hours=modern,italic,babylonian,temporary"],
}


def svg_polylines(path):
    """Layer name -> the subpaths of its group's paths, and the scale bar, in DXF coordinates."""
    root = ET.parse(path).getroot()
    layers = {}
    # The top-level groups are the layers (a curve drawn in two strokes is a
    # group of its own inside its layer's).
    for bar in root.iterfind(f".//{SVG}g[@id='scale-bar']/{SVG}line[1]"):
        layers["SCALE_BAR"] = [[(float(bar.get("x1")), -float(bar.get("y1"))), (float(bar.get("x2")), -float(bar.get("y2")))]]
    # The equation of time's table and graph, inside the title block.
    for group in [*root.findall(SVG + "g"), *root.iterfind(f".//{SVG}g[@id='equation-of-time']")]:
        gid = group.get("id")
        if gid == "title-block":
            continue
        layer = gid.upper().replace("-", "_")
        for element in group.iter(SVG + "path"):
            for subpath in re.findall(r"M[^M]*", element.get("d")):
                points = [(float(x), -float(y)) for x, y in re.findall(r"([-\d.e]+),([-\d.e]+)", subpath)]
                layers.setdefault(layer, []).append(points)
    return layers


def dxf_polylines(doc, layer_filter=None):
    layers = {}
    for e in doc.modelspace().query("POLYLINE"):
        if layer_filter and e.dxf.layer != layer_filter:
            continue
        points = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
        if e.is_closed:
            points.append(points[0])
        layers.setdefault(e.dxf.layer, []).append(points)
    return layers


def same_points(a, b, dx=0.0, dy=0.0):
    return len(a) == len(b) and all(abs(p[0] + dx - q[0]) <= TOLERANCE_MM and abs(p[1] + dy - q[1]) <= TOLERANCE_MM
                                    for p, q in zip(a, b))


def matched(svg, dxf, label):
    """Every DXF polyline is one SVG subpath of its layer's group, and back."""
    for layer in sorted(set(svg) | set(dxf)):
        a, b = svg.get(layer, []), list(dxf.get(layer, []))
        check(f"{label}: {layer} count", len(a) == len(b), f"SVG {len(a)}, DXF {len(b)}")
        for i, p in enumerate(a):
            twin = next((q for q in b if same_points(p, q)), None)
            check(f"{label}: {layer} polyline {i}", twin is not None, f"no DXF polyline {p[:2]}...")
            if twin is not None:
                b.remove(twin)


def read(path, label):
    # The command a user would run, then the same audit from inside.
    audit = subprocess.run([sys.executable, "-m", "ezdxf", "audit", path], capture_output=True, timeout=60)
    check(f"{label}: ezdxf audit", audit.returncode == 0 and b"No errors found" in audit.stdout, audit.stdout.decode()[-300:])
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    check(f"{label}: audit", not auditor.has_errors, [str(e) for e in auditor.errors][:3])
    check(f"{label}: release", doc.dxfversion == "AC1009", doc.dxfversion)
    check(f"{label}: code page", doc.header.get("$DWGCODEPAGE") == "ANSI_1252", doc.header.get("$DWGCODEPAGE"))
    return doc


with tempfile.TemporaryDirectory() as folder:
    for label, five in SITES.items():
        svg, dxf, gnomon = (os.path.join(folder, name) for name in ("dial.svg", "dial.dxf", "gnomon.svg"))
        r = run(five + [f"--template={svg}"])
        check(f"{label}: svg status", r.returncode == 0, r.stderr.decode())
        r = run(five + [f"--template={dxf}", f"--gnomon-template={gnomon}"])
        check(f"{label}: dxf status", r.returncode == 0, r.stderr.decode())
        doc = read(dxf, label)
        dial = {k: v for k, v in dxf_polylines(doc).items() if k != "GNOMON_TEMPLATE"}
        matched(svg_polylines(svg), dial, label)
        # Only joined paths and the marks: no loose segment stands for a curve.
        kinds = {e.dxftype() for e in doc.modelspace()}
        check(f"{label}: entity types", kinds <= {"POLYLINE", "LINE", "CIRCLE", "TEXT"}, kinds)
        # Layers named after the groups; ° as %%d in Windows-1252.
        names = {layer.dxf.name for layer in doc.layers}
        lines = "ANALEMMAS" if "--mean-time" in five else "HOUR_LINES"
        check(f"{label}: layers", {lines, "LABELS", "TITLE_BLOCK", "SCALE_BAR", "GNOMON_TEMPLATE"} <= names, names)
        raw = open(dxf, "rb").read()
        check(f"{label}: degrees", b"%%d" in raw and "°".encode() not in raw)
        # The gnomon sheet: its outline moved whole, 2 cm right of the dial's extent.
        root = ET.parse(svg).getroot()
        left, top, width, _ = (float(v) for v in root.get("viewBox").split())
        sheet_root = ET.parse(gnomon).getroot()
        sheet_left, sheet_top, _, _ = (float(v) for v in sheet_root.get("viewBox").split())
        dx, dy = left + width + 20 - sheet_left, -top + sheet_top
        outline = svg_polylines(gnomon)["GNOMON_OUTLINE"][0]
        placed = dxf_polylines(doc, "GNOMON_TEMPLATE")["GNOMON_TEMPLATE"]
        check(f"{label}: gnomon outline placed", any(same_points(outline, p, dx, dy) for p in placed))
    # The gnomon sheet alone as DXF: on its own groups' layers, the SVG's numbers.
    five = SITES["30 degrees East"]
    dxf, svg = os.path.join(folder, "gnomon.dxf"), os.path.join(folder, "gnomon.svg")
    r = run(five + [f"--gnomon-template={dxf}"])
    check("gnomon dxf status", r.returncode == 0, r.stderr.decode())
    run(five + [f"--gnomon-template={svg}"])
    ids = [e.get("id") for e in ET.parse(svg).getroot().iter() if e.get("id")]
    check("gnomon svg: ids unique", len(ids) == len(set(ids)), sorted(ids))
    check("gnomon svg: groups", {"gnomon-outline", "gnomon-fold", "nodus", "gnomon-labels"} <= set(ids), ids)
    doc = read(dxf, "gnomon sheet")
    matched(svg_polylines(svg), dxf_polylines(doc), "gnomon sheet")
    # The style height's letter, which Windows-1252 lacks, spelt out.
    texts = [e.dxf.text for e in doc.modelspace() if e.dxftype() == "TEXT"]
    check("gnomon sheet: psi by name", any(t.startswith("psi = ") for t in texts) and not any("?" in t for t in texts), texts)

report()
