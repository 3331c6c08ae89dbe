"""Reads a template's SVG as any XML reader would and prints what the test
compares with the model: the document's size, its viewBox, and the first and
last point of every subpath of each hour line (ids hour-...), one per line:
  size WIDTH HEIGHT
  viewbox X Y W H
  ID X1 Y1 X2 Y2
Exits 1 if any element carries a transform.
"""
import re
import sys
import xml.etree.ElementTree as ET

root = ET.parse(sys.argv[1]).getroot()
if any("transform" in e.attrib for e in root.iter()):
    sys.exit(1)
print("size", root.get("width").removesuffix("mm"), root.get("height").removesuffix("mm"))
print("viewbox", root.get("viewBox"))
group = next(g for g in root.iter("{http://www.w3.org/2000/svg}g") if g.get("id") == "hour-lines")
for path in group:
    for subpath in re.findall(r"M[^M]*", path.get("d")):
        points = re.findall(r"([-\d.]+),([-\d.]+)", subpath)
        print(path.get("id"), *points[0], *points[-1])
