#pragma once
// The template as a DXF drawing of release 12 (AC1009, ASCII), for the
// software of laser cutters and CNC routers. Only what a reader needs is
// written: the HEADER ($ACADVER, $DWGCODEPAGE, $INSUNITS), the TABLES of
// line types, text styles and layers, the ENTITIES and EOF.
//
// Units are millimetres with y up, as in CAD, and the origin at the
// gnomon's foot: a wall point X, Y in cm is (10 X, 10 Y). Each kind of thing
// lies on the layer named after its SVG group in capitals (hour-lines →
// HOUR_LINES, drawing/group_names.hpp). Every line and curve is one POLYLINE
// (cutting software needs joined paths), the marks are LINEs and CIRCLEs,
// the labels TEXT with their height in mm. Texts are in Windows-1252, as
// $DWGCODEPAGE says, with ° written %%d.
#include <string>

#include "drawing/drawing.hpp"

namespace meridiana {

// The dial's template; with a gnomon sheet (drawing/gnomon_sheet.hpp), that
// too, 2 cm to the right of the template's extent, its top level with the
// template's, all of it on the layer GNOMON_TEMPLATE.
std::string templateDxf(const Drawing& dial, const Drawing* gnomonSheet = nullptr);

// The gnomon sheet alone, in its own frame (the foot at the origin), on the
// layers of its SVG groups.
std::string gnomonSheetDxf(const Drawing& sheet);

// UTF-8 text as Windows-1252, with ° as %%d and the angles' Greek letters
// by name (ψ as psi); any other character the code page does not hold
// becomes '?'.
std::string dxfText(const std::string& utf8);

}  // namespace meridiana
