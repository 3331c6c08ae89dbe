/*
 * Writes template drawings as the text of an ASCII DXF file, in millimetres, with Y up as in the
 * model. Each drawing becomes a Part with an offset and a layer rule; dxfOf then runs the parts
 * through the header, the tables and the entities, in that order, all appending to one DxfOut. The
 * layer list is gathered from the parts before any entity is written, so the conditions in
 * layersOf and in the entity writers have to agree. Text passes through dxfText, which reduces
 * UTF-8 to the code page the header declares.
 */
#include "drawing/dxf_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <iterator>
#include <set>
#include <vector>

#include "drawing/group_names.hpp"
#include "drawing/template_style.hpp"
#include "format/fixed_decimal.hpp"

namespace meridiana {

namespace {

using style::footCrossArmMm, style::radialRingRadiusMm, style::nodusDotMm, style::scaleBarEndTickMm;
// Clear space between the dial's right edge and the gnomon sheet when both share a file.
constexpr double gnomonSheetGapCm = 2;
constexpr const char* gnomonLayer = "GNOMON_TEMPLATE";

// A length in mm to a ten-thousandth, without trailing zeros.
std::string number(double value) { return fixedTrimmed(value, 4); }

// The Unicode characters of Windows-1252's bytes 0x80 to 0x9F (0 where
// the byte is unassigned); the bytes from 0xA0 on are Latin-1's.
constexpr std::uint16_t windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Gives the byte for a character, or nothing where the code page has none. The euro sign, 0x20AC,
// is entry 0 of the table and so becomes 0x80. The table's zeros can't match, because character 0
// has already returned as ASCII.
std::optional<char> windows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        if (windows1252High[i] == c) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// The next character of UTF-8 text; a malformed byte counts as itself.
char32_t nextCharacter(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char first = byte(i);
    // The lead byte's high bits give the sequence length: 110 means two bytes, 1110 three, 11110
    // four. A stray continuation byte falls through to 1.
    const int length = first < 0x80 ? 1 : (first >> 5) == 6 ? 2 : (first >> 4) == 14 ? 3 : (first >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the string is taken byte by byte too, so no read passes the
    // end and i moves on at every call.
    if (length == 1 || i + length > s.size()) return byte(i++);
    // The mask keeps the lead byte's payload bits. For ψ, bytes CF 88: CF & 1F is 0F, shifted by
    // six it is 3C0, and with the 08 of the second byte it makes 3C8.
    char32_t c = first & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    i += length;
    return c;
}

// Collects the file as pairs of lines, a group code and then its value, which is the whole syntax
// of an ASCII DXF.
class DxfOut {
public:
    // Lines end in CR LF, which every reader takes.
    void pair(int code, const std::string& value) { out_ += std::to_string(code) + "\r\n" + value + "\r\n"; }
    void pair(int code, double value) { pair(code, number(value)); }
    void integer(int code, int value) { pair(code, std::to_string(value)); }
    // Y and Z take the X code plus 10 and plus 20, so code 11 writes 11, 21 and 31. Z is zero
    // throughout: the drawing is flat.
    void point(int code, double xMm, double yMm) {
        pair(code, xMm);
        pair(code + 10, yMm);
        pair(code + 20, 0.0);
    }
    // Gives out the buffer itself, so that dxfOf can move the text out instead of copying it.
    std::string& text() { return out_; }

private:
    std::string out_;
};

// Where a drawing goes and on which layers: the offset in mm, and one layer
// for everything, or each thing's own.
struct Placement {
    // Added after the conversion from centimetres, so these are millimetres on the sheet.
    double dxMm = 0, dyMm = 0;
    std::optional<std::string> layer;
    std::string of(const char* group) const { return layer ? *layer : layerOf(group); }
};

// Borrows the drawing: it must outlive the call to dxfOf.
struct Part {
    const Drawing* drawing;
    Placement place;
};

// Dotted wins over dashed. The names returned must be among those that tables() defines.
const char* lineTypeOf(const Polyline& l) {
    if (style::dotted(l.kind)) return "DOTTED";
    return l.dashed ? "DASHED" : "CONTINUOUS";
}

// Takes points in wall cm and applies the scale and the offset itself, unlike line, circle and
// text, which expect final millimetres.
void polyline(DxfOut& o, const std::vector<WallPoint>& points, const std::string& layer, const char* lineType,
              const Placement& p) {
    // A closed outline is a closed polyline, without its last point twice.
    const bool closed = points.size() > 2 && points.front().x == points.back().x && points.front().y == points.back().y;
    o.pair(0, "POLYLINE");
    o.pair(8, layer);
    o.pair(6, lineType);
    // Announces that VERTEX records follow, up to the SEQEND.
    o.integer(66, 1);
    o.point(10, 0, 0);
    o.integer(70, closed ? 1 : 0);
    // A rectangle given as five points, the last equal to the first, goes out as four vertices,
    // and the closed flag draws the fourth side.
    for (std::size_t i = 0; i < points.size() - (closed ? 1 : 0); ++i) {
        o.pair(0, "VERTEX");
        o.pair(8, layer);
        o.point(10, points[i].x * mmPerCm + p.dxMm, points[i].y * mmPerCm + p.dyMm);
    }
    o.pair(0, "SEQEND");
    o.pair(8, layer);
}

void line(DxfOut& o, const std::string& layer, double x1, double y1, double x2, double y2) {
    o.pair(0, "LINE");
    o.pair(8, layer);
    o.point(10, x1, y1);
    o.point(11, x2, y2);
}

void circle(DxfOut& o, const std::string& layer, double x, double y, double r) {
    o.pair(0, "CIRCLE");
    o.pair(8, layer);
    o.point(10, x, y);
    o.pair(40, r);
}

enum class Anchor { Left, Centre };

// A TEXT whose reference point is its centre (Centre) or its baseline's left end.
void text(DxfOut& o, const std::string& layer, double x, double y, double heightMm, const std::string& s, Anchor anchor) {
    if (s.empty()) return;
    o.pair(0, "TEXT");
    o.pair(8, layer);
    o.point(10, x, y);
    o.pair(40, heightMm);
    o.pair(1, dxfText(s));
    if (anchor == Anchor::Centre) {
        o.integer(72, 1);  // centred
        // Once 72 or 73 is set, readers place the text by this second point and not by the first.
        o.point(11, x, y);
        o.integer(73, 2);  // on the middle of the text
    }
}

void marks(DxfOut& o, const Drawing& d, const Placement& p) {
    for (const Mark& m : d.marks) {
        const std::string layer = p.of(groupOf(m.kind));
        const double x = m.at.x * mmPerCm + p.dxMm, y = m.at.y * mmPerCm + p.dyMm;
        switch (m.kind) {
            case MarkKind::GnomonFoot:
                line(o, layer, x - footCrossArmMm, y, x + footCrossArmMm, y);
                line(o, layer, x, y - footCrossArmMm, x, y + footCrossArmMm);
                break;
            // The nodus gets its dot here and then, by falling through, the same ring as the
            // radial point.
            case MarkKind::Nodus: circle(o, layer, x, y, nodusDotMm); [[fallthrough]];
            case MarkKind::RadialPoint: circle(o, layer, x, y, radialRingRadiusMm); break;
            // The shadow board is printed, never drawn as DXF.
            case MarkKind::Nail:
            case MarkKind::ThreadMark: break;
        }
    }
}

void titleBlock(DxfOut& o, const TitleBlock& t, const Placement& p) {
    const double h = t.lineHeightCm * mmPerCm;
    const std::string layer = p.of(titleBlockGroup), bar = p.of(scaleBarGroup);
    const double left = t.topLeft.x * mmPerCm + p.dxMm, top = t.topLeft.y * mmPerCm + p.dyMm;
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        // Y grows upward, so each line is subtracted from the top: the baseline of line i lies i
        // line heights plus the baseline share below it.
        text(o, layer, left, top - (static_cast<double>(i) + style::titleBaselineShare) * h, style::titleTextShare * h,
             t.lines[i], Anchor::Left);
    }
    if (t.equationOfTime) {
        const std::string table = p.of(equationOfTimeGroup);
        const EquationOfTimeTable& e = *t.equationOfTime;
        for (std::size_t i = 0; i < e.lines.size(); ++i) {
            // Counts from the block's own first line, so the table's text stays on the same line
            // grid as the rest of the block.
            const double line = static_cast<double>(e.firstLine + i) + style::titleBaselineShare;
            text(o, table, left, top - line * h, style::titleTextShare * h, e.lines[i], Anchor::Left);
        }
        for (const Label& cell : t.equationOfTime->cells) {
            text(o, table, cell.at.x * mmPerCm + p.dxMm, cell.at.y * mmPerCm + p.dyMm, cell.heightCm * mmPerCm, cell.text,
                 Anchor::Centre);
        }
        for (const auto& axis : t.equationOfTime->axes) polyline(o, axis, table, "CONTINUOUS", p);
        polyline(o, t.equationOfTime->curve, table, "CONTINUOUS", p);
    }
    // Without a bar its note is left out as well; layersOf tests the same length before it
    // declares the bar's layer.
    if (t.scaleBarLengthCm <= 0) return;
    const double x = t.scaleBarStart.x * mmPerCm + p.dxMm, y = t.scaleBarStart.y * mmPerCm + p.dyMm;
    const double length = t.scaleBarLengthCm * mmPerCm;
    // The bar goes in as wall cm because polyline converts it; the end ticks below use x and y,
    // already converted.
    polyline(o, {t.scaleBarStart, {t.scaleBarStart.x + t.scaleBarLengthCm, t.scaleBarStart.y}}, bar, "CONTINUOUS", p);
    line(o, bar, x, y - scaleBarEndTickMm, x, y + scaleBarEndTickMm);
    line(o, bar, x + length, y - scaleBarEndTickMm, x + length, y + scaleBarEndTickMm);
    text(o, layer, x + h / 2, y - style::titleBaselineShare * h, style::titleTextShare * h, t.scaleBarNote, Anchor::Left);
}

void entities(DxfOut& o, const Part& part) {
    const Drawing& d = *part.drawing;
    const Placement& p = part.place;
    for (const Polyline& l : d.lines) {
        // Fewer than two points draw nothing, and front() and back() below need a piece that isn't
        // empty.
        if (l.points.size() < 2) continue;
        // A straight piece as its two ends, as the SVG writes it.
        const std::vector<WallPoint> ends{l.points.front(), l.points.back()};
        polyline(o, isStraight(l.kind) ? ends : l.points, p.of(groupOf(l.kind)), lineTypeOf(l), p);
    }
    marks(o, d, p);
    for (const Label& l : d.labels) {
        text(o, p.of(groupOf(l.kind)), l.at.x * mmPerCm + p.dxMm, l.at.y * mmPerCm + p.dyMm, l.heightCm * mmPerCm, l.text,
             Anchor::Centre);
        if (l.leader.size() == 2) polyline(o, l.leader, p.of(groupOf(l.kind)), "CONTINUOUS", p);
    }
    if (!d.title.lines.empty()) titleBlock(o, d.title, p);
}

// The layers the parts use, in the order first met.
std::vector<std::string> layersOf(const std::vector<Part>& parts) {
    std::vector<std::string> layers;
    // A linear search instead of a set, which would lose the order of first use.
    const auto add = [&](const std::string& name) {
        for (const std::string& l : layers) {
            if (l == name) return;
        }
        layers.push_back(name);
    };
    for (const Part& part : parts) {
        const Drawing& d = *part.drawing;
        for (const Polyline& l : d.lines) add(part.place.of(groupOf(l.kind)));
        for (const Mark& m : d.marks) add(part.place.of(groupOf(m.kind)));
        for (const Label& l : d.labels) add(part.place.of(groupOf(l.kind)));
        // The same condition as in entities: a drawing without title lines gets no title block,
        // hence no scale bar or equation of time either.
        if (!d.title.lines.empty()) {
            add(part.place.of(titleBlockGroup));
            if (d.title.scaleBarLengthCm > 0) add(part.place.of(scaleBarGroup));
            if (d.title.equationOfTime) add(part.place.of(equationOfTimeGroup));
        }
    }
    return layers;
}

void header(DxfOut& o, const std::vector<Part>& parts) {
    o.pair(0, "SECTION");
    o.pair(2, "HEADER");
    o.pair(9, "$ACADVER");
    // AC1009 is the R12 format, which has no LWPOLYLINE: hence the POLYLINE and VERTEX records.
    o.pair(1, "AC1009");
    o.pair(9, "$DWGCODEPAGE");
    // Must match the bytes that dxfText produces, or accented letters would be read wrongly.
    o.pair(3, "ANSI_1252");
    o.pair(9, "$INSUNITS");
    o.integer(70, 4);  // millimetres
    // The drawing's extent, so that a viewer opens on it.
    double left = 1e300, bottom = 1e300, right = -1e300, top = -1e300;
    // Takes in every part at its shifted place, title strips included, so a gnomon sheet beside
    // the dial widens the extent.
    for (const Part& part : parts) {
        const WallArea a = part.drawing->extent();
        left = std::min(left, a.left * mmPerCm + part.place.dxMm);
        right = std::max(right, a.right * mmPerCm + part.place.dxMm);
        bottom = std::min(bottom, a.bottom * mmPerCm + part.place.dyMm);
        top = std::max(top, a.top * mmPerCm + part.place.dyMm);
    }
    o.pair(9, "$EXTMIN");
    o.point(10, left, bottom);
    o.pair(9, "$EXTMAX");
    o.point(10, right, top);
    o.pair(0, "ENDSEC");
}

void lineType(DxfOut& o, const char* name, const char* description, const std::vector<double>& pattern) {
    o.pair(0, "LTYPE");
    o.pair(2, name);
    o.integer(70, 0);
    o.pair(3, description);
    o.integer(72, 65);
    o.integer(73, static_cast<int>(pattern.size()));
    double total = 0;
    // Gaps are negative in the pattern but still take up length: 3 and -2 make a total of 5, not
    // 1. An empty pattern totals 0, a solid line.
    for (const double element : pattern) total += std::fabs(element);
    o.pair(40, total);
    for (const double element : pattern) o.pair(49, element);
}

// Line types come before the layers, since each layer names one.
void tables(DxfOut& o, const std::vector<std::string>& layers) {
    o.pair(0, "SECTION");
    o.pair(2, "TABLES");
    o.pair(0, "TABLE");
    o.pair(2, "LTYPE");
    // The number of line types defined below; it has to follow if one is added.
    o.integer(70, 3);
    lineType(o, "CONTINUOUS", "Solid line", {});
    lineType(o, "DASHED", "Dashed __ __ __", {style::dashOnMm, -style::dashOffMm});
    lineType(o, "DOTTED", "Dotted . . . .", {style::dotOnMm, -style::dotOffMm});
    o.pair(0, "ENDTAB");
    o.pair(0, "TABLE");
    o.pair(2, "STYLE");
    o.integer(70, 1);
    o.pair(0, "STYLE");
    o.pair(2, "STANDARD");
    o.integer(70, 0);
    o.pair(40, 0.0);
    o.pair(41, 1.0);
    o.pair(50, 0.0);
    o.integer(71, 0);
    o.pair(42, 2.5);
    o.pair(3, "txt");
    o.pair(4, "");
    o.pair(0, "ENDTAB");
    o.pair(0, "TABLE");
    o.pair(2, "LAYER");
    // One more than the list, for layer 0.
    o.integer(70, static_cast<int>(layers.size()) + 1);
    const auto layer = [&](const std::string& name) {
        o.pair(0, "LAYER");
        o.pair(2, name);
        o.integer(70, 0);
        o.integer(62, 7);  // black on paper, white on a dark screen
        o.pair(6, "CONTINUOUS");
    };
    layer("0");  // every drawing has it
    for (const std::string& name : layers) layer(name);
    o.pair(0, "ENDTAB");
    o.pair(0, "ENDSEC");
}

std::string dxfOf(const std::vector<Part>& parts) {
    DxfOut o;
    header(o, parts);
    // Built from the same parts as the entities, so the layers they name are declared before they
    // are used.
    tables(o, layersOf(parts));
    o.pair(0, "SECTION");
    o.pair(2, "ENTITIES");
    for (const Part& part : parts) entities(o, part);
    o.pair(0, "ENDSEC");
    o.pair(0, "EOF");
    return std::move(o.text());
}

}  // namespace

namespace {

// The Greek letters the templates write for angles, which the code page does
// not hold, by name: a cutter's operator reads "psi", not "?".
struct GreekName {
    char32_t letter;
    const char* name;
};
constexpr GreekName greekNames[] = {{U'ψ', "psi"}, {U'φ', "phi"}, {U'λ', "lambda"}, {U'δ', "delta"}};

}  // namespace

// Returns one byte per character, apart from the degree sign and the Greek letters, which expand:
// "ψ 51°" becomes "psi 51%%d". A character with no equivalent becomes a question mark.
std::string dxfText(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCharacter(utf8, i);
        const auto greek = std::find_if(std::begin(greekNames), std::end(greekNames), [&](const GreekName& g) { return g.letter == c; });
        // Tested first, because the code page holds the degree sign too and would give its raw
        // byte in place of the DXF control code.
        if (c == U'°') out += "%%d";
        else if (greek != std::end(greekNames)) out += greek->name;
        else if (const auto byte = windows1252(c)) out += *byte;
        else out += '?';
    }
    return out;
}

// With no gnomon sheet the file holds the dial alone, unshifted and on its own layers.
std::string templateDxf(const Drawing& dial, const Drawing* gnomonSheet) {
    std::vector<Part> parts{{&dial, {}}};
    if (gnomonSheet) {
        const WallArea a = dial.extent(), g = gnomonSheet->extent();
        // Sets the sheet to the right of the dial with their tops level, all on one layer. With
        // the dial's right edge at 100 cm and the sheet's left at -5, the shift is (100 + 2 + 5) *
        // 10 = 1070 mm, which puts the sheet's left edge at 1020 mm, 20 mm clear of the dial.
        parts.push_back({gnomonSheet, {(a.right + gnomonSheetGapCm - g.left) * mmPerCm, (a.top - g.top) * mmPerCm, gnomonLayer}});
    }
    return dxfOf(parts);
}

// Alone in its file, the sheet keeps a layer for each group instead of the single gnomon layer.
std::string gnomonSheetDxf(const Drawing& sheet) { return dxfOf({{&sheet, {}}}); }

}  // namespace meridiana
