#include "drawing/svg_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace meridiana {

namespace {

constexpr double mmPerCm = 10;

// Stroke widths and sizes on paper, in millimetres.
constexpr double hourStrokeMm = 0.5;
constexpr double minorStrokeMm = 0.25;
constexpr double dateStrokeMm = 0.35;
constexpr double substyleStrokeMm = 0.25;
constexpr double markStrokeMm = 0.3;
constexpr double footCrossMm = 5;
constexpr double radialRingMm = 2;
constexpr double scaleBarTickMm = 3;
constexpr double boardGridStrokeMm = 0.1;
constexpr const char* boardGridGrey = "#808080";
constexpr double nailRingMm = 3, nailStrokeMm = 0.5;
constexpr double boardGridMajorStrokeMm = 0.3;
constexpr double plumbLineStrokeMm = 0.35;

// A length in millimetres with a tenth of a micrometre to spare.
std::string mm(double value) {
    // A ten-thousandth of a millimetre; below a millimetre, seven significant
    // digits instead (still without an exponent, which not every editor
    // reads), so that the plate of a gnomon of a hair's breadth keeps its
    // shape and its size is not zero.
    int decimals = 4;
    if (value != 0 && std::fabs(value) < 1) {
        decimals = std::min(60, 6 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    }
    char text[80];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    // No trailing zeros, no "-0".
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string xOf(const WallPoint& p) { return mm(p.x * mmPerCm); }
std::string yOf(const WallPoint& p) { return mm(-p.y * mmPerCm); }

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

const char* groupOf(LineKind kind) {
    switch (kind) {
        case LineKind::HourLine:
        case LineKind::MinorHourLine: return "hour-lines";
        case LineKind::Analemma: return "analemmas";
        case LineKind::DateLine: return "date-lines";
        case LineKind::Substyle: return "substyle";
        case LineKind::BoardGrid:
        case LineKind::BoardGridMajor: return "grid";
        case LineKind::PlumbLine: return "plumb-line";
    }
    return "lines";
}

double strokeOf(LineKind kind) {
    switch (kind) {
        case LineKind::HourLine: return hourStrokeMm;
        case LineKind::MinorHourLine:
        case LineKind::Analemma: return minorStrokeMm;
        case LineKind::DateLine: return dateStrokeMm;
        case LineKind::Substyle: return substyleStrokeMm;
        case LineKind::BoardGrid: return boardGridStrokeMm;
        case LineKind::BoardGridMajor: return boardGridMajorStrokeMm;
        case LineKind::PlumbLine: return plumbLineStrokeMm;
    }
    return minorStrokeMm;
}

// Every piece of one curve in one stroke as the subpaths of one path.
std::string pathData(const Drawing& d, std::string_view name, bool dashed) {
    std::string data;
    for (const Polyline& line : d.lines) {
        if (line.name != name || line.dashed != dashed) continue;
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            data += (data.empty() ? "" : " ") + std::string(i == 0 ? "M" : "L") + xOf(line.points[i]) + "," + yOf(line.points[i]);
        }
    }
    return data;
}

constexpr const char* dashStroke = " stroke-dasharray=\"4,2\"";

void writeGroupOfLines(std::string& out, const Drawing& d, std::string_view group) {
    out += "<g id=\"" + std::string(group) + "\" fill=\"none\" stroke=\"black\" stroke-linecap=\"round\">\n";
    std::vector<std::string> written;
    for (const Polyline& line : d.lines) {
        if (groupOf(line.kind) != group) continue;
        bool seen = false;
        for (const std::string& name : written) seen = seen || name == line.name;
        if (seen) continue;
        written.push_back(line.name);
        std::string width = " stroke-width=\"" + mm(strokeOf(line.kind)) + "\"";
        if (line.kind == LineKind::BoardGrid) width += std::string(" stroke=\"") + boardGridGrey + "\"";
        const std::string solid = pathData(d, line.name, false), dashed = pathData(d, line.name, true);
        const std::string id = " id=\"" + escaped(line.name) + "\"";
        if (!solid.empty() && !dashed.empty()) {
            // A curve drawn in both strokes (an analemma's two branches): a
            // group with the curve's name, one path per stroke.
            out += "<g" + id + ">\n<path" + width + " d=\"" + solid + "\"/>\n<path" + width + dashStroke + " d=\"" +
                   dashed + "\"/>\n</g>\n";
        } else {
            out += "<path" + id + width + (dashed.empty() ? "" : dashStroke) + " d=\"" + solid + dashed + "\"/>\n";
        }
    }
    out += "</g>\n";
}

std::string line(double x1, double y1, double x2, double y2) {
    return "<line x1=\"" + mm(x1) + "\" y1=\"" + mm(y1) + "\" x2=\"" + mm(x2) + "\" y2=\"" + mm(y2) + "\"/>\n";
}

// The nail's place on the board's grid: a ring and a cross turned by 45°,
// which no line of the grid hides.
std::string nailMark(double x, double y) {
    const double arm = nailRingMm / std::sqrt(2.0);
    const std::string width = " stroke-width=\"" + mm(nailStrokeMm) + "\"";
    return "<g" + width + ">\n" + line(x - arm, y - arm, x + arm, y + arm) + line(x - arm, y + arm, x + arm, y - arm) +
           "<circle cx=\"" + mm(x) + "\" cy=\"" + mm(y) + "\" r=\"" + mm(nailRingMm) + "\"/>\n</g>\n";
}

void writeMarks(std::string& out, const Drawing& d, MarkKind kind, std::string_view group) {
    out += "<g id=\"" + std::string(group) + "\" fill=\"none\" stroke=\"black\" stroke-width=\"" + mm(markStrokeMm) + "\">\n";
    for (const Mark& m : d.marks) {
        if (m.kind != kind) continue;
        const double x = m.at.x * mmPerCm, y = -m.at.y * mmPerCm;
        if (kind == MarkKind::Nail) {
            out += nailMark(x, y);
        } else if (kind == MarkKind::GnomonFoot) {
            out += line(x - footCrossMm, y, x + footCrossMm, y);
            out += line(x, y - footCrossMm, x, y + footCrossMm);
        } else {
            out += "<circle cx=\"" + mm(x) + "\" cy=\"" + mm(y) + "\" r=\"" + mm(radialRingMm) + "\"/>\n";
        }
    }
    out += "</g>\n";
}

std::string text(double x, double y, double heightMm, std::string_view anchor, std::string_view content) {
    return "<text x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" font-size=\"" + mm(heightMm) + "\" text-anchor=\"" +
           std::string(anchor) + "\">" + escaped(content) + "</text>\n";
}

void writeLabels(std::string& out, const Drawing& d) {
    out += "<g id=\"labels\" font-family=\"sans-serif\" fill=\"black\" dominant-baseline=\"central\">\n";
    for (const Label& l : d.labels) out += text(l.at.x * mmPerCm, -l.at.y * mmPerCm, l.heightCm * mmPerCm, "middle", l.text);
    out += "</g>\n";
}

void writeTitleBlock(std::string& out, const TitleBlock& t) {
    const double h = t.lineHeightCm * mmPerCm;
    const double left = t.topLeft.x * mmPerCm, top = -t.topLeft.y * mmPerCm;
    out += "<g id=\"title-block\" font-family=\"sans-serif\" fill=\"black\">\n";
    // Each line's baseline sits low in its line, the text about 0.7 of it tall.
    for (std::size_t i = 0; i < t.lines.size(); ++i) out += text(left, top + (i + 0.8) * h, 0.7 * h, "start", t.lines[i]);
    const double x = t.scaleBarStart.x * mmPerCm, y = -t.scaleBarStart.y * mmPerCm;
    const double length = t.scaleBarLengthCm * mmPerCm;
    out += "<g id=\"scale-bar\" stroke=\"black\" stroke-width=\"" + mm(markStrokeMm) + "\">\n";
    out += line(x, y, x + length, y);
    out += line(x, y - scaleBarTickMm, x, y + scaleBarTickMm);
    out += line(x + length, y - scaleBarTickMm, x + length, y + scaleBarTickMm);
    out += "</g>\n";
    // Under the bar, in the block's last line, clear of the left tick.
    out += text(x + h / 2, y + 0.8 * h, 0.7 * h, "start", t.scaleBarNote);
    out += "</g>\n";
}

// The shadow board's upright bar: the bar's line with a tick at each end.
void writeUprightBar(std::string& out, const WallPoint& top) {
    const double x = top.x * mmPerCm, y = -top.y * mmPerCm, length = uprightScaleBarCm * mmPerCm;
    out += "<g id=\"upright-scale-bar\" stroke=\"black\" stroke-width=\"" + mm(markStrokeMm) + "\">\n";
    out += line(x, y, x, y + length);
    out += line(x - scaleBarTickMm, y, x + scaleBarTickMm, y);
    out += line(x - scaleBarTickMm, y + length, x + scaleBarTickMm, y + length);
    out += "</g>\n";
}

bool hasKind(const Drawing& d, LineKind kind) {
    return std::any_of(d.lines.begin(), d.lines.end(), [&](const Polyline& l) { return l.kind == kind; });
}

bool hasMark(const Drawing& d, MarkKind kind) {
    return std::any_of(d.marks.begin(), d.marks.end(), [&](const Mark& m) { return m.kind == kind; });
}

}  // namespace

std::string templateSvg(const Drawing& d) {
    const WallArea a = d.extent();
    const std::string width = mm(a.width() * mmPerCm), height = mm(a.height() * mmPerCm);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "mm\" height=\"" + height +
           "mm\" viewBox=\"" + mm(a.left * mmPerCm) + " " + mm(-a.top * mmPerCm) + " " + width + " " + height + "\">\n";
    out += "<title>" + escaped(d.documentName.empty() ? "Orologio solare: sagoma in scala 1:1" : d.documentName) +
           "</title>\n";
    writeGroupOfLines(out, d, "substyle");
    writeGroupOfLines(out, d, "date-lines");
    if (hasKind(d, LineKind::Analemma)) writeGroupOfLines(out, d, "analemmas");
    writeGroupOfLines(out, d, "hour-lines");
    // The shadow board's parts, on a board only.
    if (hasKind(d, LineKind::BoardGrid)) writeGroupOfLines(out, d, "grid");
    if (hasKind(d, LineKind::PlumbLine)) writeGroupOfLines(out, d, "plumb-line");
    writeMarks(out, d, MarkKind::GnomonFoot, "gnomon-foot");
    writeMarks(out, d, MarkKind::RadialPoint, "radial-point");
    if (hasMark(d, MarkKind::Nail)) writeMarks(out, d, MarkKind::Nail, "nail");
    if (hasMark(d, MarkKind::ThreadMark)) writeMarks(out, d, MarkKind::ThreadMark, "thread-marks");
    if (d.uprightScaleBarTop) writeUprightBar(out, *d.uprightScaleBarTop);
    writeLabels(out, d);
    writeTitleBlock(out, d.title);
    out += "</svg>\n";
    return out;
}

}  // namespace meridiana
