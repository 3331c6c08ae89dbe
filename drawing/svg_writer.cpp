#include "drawing/svg_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string_view>
#include <utility>

#include "core/translation.hpp"
#include "drawing/group_names.hpp"
#include "drawing/template_style.hpp"
#include "format/fixed_decimal.hpp"

namespace meridiana {

namespace {



// A length in millimetres: a ten-thousandth, and seven significant digits
// below a millimetre, never with an exponent (not every editor reads one), so
// that the plate of a gnomon of a hair's breadth keeps its shape.
std::string mm(double value) { return lengthDecimal(value); }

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

// Every piece of one curve in one stroke as the subpaths of one path.
std::string pathData(const Drawing& d, std::string_view name, bool dashed) {
    std::string data;
    for (const Polyline& line : d.lines) {
        if (line.name != name || line.dashed != dashed) continue;
        // A straight piece is written as the two-point path an editor takes
        // for a line.
        const bool straight = isStraight(line.kind) && line.points.size() > 2;
        for (std::size_t i = 0; i < line.points.size(); ++i) {
            if (straight && i != 0 && i + 1 != line.points.size()) continue;
            if (!data.empty()) data += ' ';
            data += i == 0 ? 'M' : 'L';
            data += xOf(line.points[i]);
            data += ',';
            data += yOf(line.points[i]);
        }
    }
    return data;
}

std::string dashStroke() { return " stroke-dasharray=\"" + mm(style::dashOnMm) + "," + mm(style::dashOffMm) + "\""; }

// A historic hour's ink and dash, beside its width.
std::string historicStroke(LineKind kind) {
    const style::HistoricPen* pen = style::historicPen(kind);
    if (!pen) return "";
    std::string attributes = " stroke=\"" + std::string(pen->ink.svg) + "\"";
    if (pen->dashOnMm > 0) attributes += " stroke-dasharray=\"" + mm(pen->dashOnMm) + "," + mm(pen->dashOffMm) + "\"";
    return attributes;
}

// The construction lines: thin dots, unlike any line of the dial.
std::string dotStroke() { return " stroke-dasharray=\"" + mm(style::dotOnMm) + "," + mm(style::dotOffMm) + "\""; }

// A grey as an SVG colour: "#808080" for 0.5.
std::string greyColour(double grey) {
    char text[8];
    const int level = static_cast<int>(std::lround(grey * 255));
    std::snprintf(text, sizeof text, "#%02x%02x%02x", level, level, level);
    return text;
}

bool holds(const Drawing& d, std::string_view group) {
    for (const Polyline& l : d.lines) {
        if (groupOf(l.kind) == group) return true;
    }
    return false;
}

void writeGroupOfLines(std::string& out, const Drawing& d, std::string_view group) {
    out += "<g id=\"" + std::string(group) + "\" fill=\"none\" stroke=\"black\" stroke-linecap=\"round\">\n";
    std::vector<std::string> written;
    for (const Polyline& line : d.lines) {
        if (groupOf(line.kind) != group) continue;
        bool seen = false;
        for (const std::string& name : written) seen = seen || name == line.name;
        if (seen) continue;
        written.push_back(line.name);
        std::string width = " stroke-width=\"" + mm(style::lineWidthMm(line)) + "\"";
        if (line.kind == LineKind::BoardGrid) width += " stroke=\"" + greyColour(style::boardGridGrey) + "\"";
        width += historicStroke(line.kind);
        const std::string solid = pathData(d, line.name, false), dashed = pathData(d, line.name, true);
        // A group of one line (the gnomon sheet's outline, its fold) already
        // carries the line's name; an id stands once in a document.
        const std::string id = line.name == group ? std::string() : " id=\"" + escaped(line.name) + "\"";
        if (!solid.empty() && !dashed.empty()) {
            // A curve drawn in both strokes (an analemma's two branches): a
            // group with the curve's name, one path per stroke.
            out += "<g" + id + ">\n<path" + width + " d=\"" + solid + "\"/>\n<path" + width + dashStroke() + " d=\"" +
                   dashed + "\"/>\n</g>\n";
        } else {
            const std::string pattern = style::dotted(line.kind) ? dotStroke() : dashed.empty() ? "" : dashStroke();
            out += "<path" + id + width + pattern + " d=\"" + solid + dashed + "\"/>\n";
        }
    }
    out += "</g>\n";
}

std::string line(double x1, double y1, double x2, double y2) {
    return "<line x1=\"" + mm(x1) + "\" y1=\"" + mm(y1) + "\" x2=\"" + mm(x2) + "\" y2=\"" + mm(y2) + "\"/>\n";
}

std::string nailMark(double x, double y) {
    const double r = style::nailRingRadiusMm, arm = r / std::sqrt(2.0);
    return "<g stroke-width=\"" + mm(style::nailLineMm) + "\">\n" + line(x - arm, y - arm, x + arm, y + arm) +
           line(x - arm, y + arm, x + arm, y - arm) + "<circle cx=\"" + mm(x) + "\" cy=\"" + mm(y) + "\" r=\"" + mm(r) +
           "\"/>\n</g>\n";
}

void writeMarks(std::string& out, const Drawing& d, MarkKind kind) {
    out += "<g id=\"" + std::string(groupOf(kind)) + "\" fill=\"none\" stroke=\"black\" stroke-width=\"" + mm(style::markLineMm) + "\">\n";
    for (const Mark& m : d.marks) {
        if (m.kind != kind) continue;
        const double x = m.at.x * mmPerCm, y = -m.at.y * mmPerCm;
        if (kind == MarkKind::Nail) {
            out += nailMark(x, y);
        } else if (kind == MarkKind::GnomonFoot) {
            out += line(x - style::footCrossArmMm, y, x + style::footCrossArmMm, y);
            out += line(x, y - style::footCrossArmMm, x, y + style::footCrossArmMm);
        } else if (kind == MarkKind::Nodus) {
            out += "<circle cx=\"" + mm(x) + "\" cy=\"" + mm(y) + "\" r=\"" + mm(style::radialRingRadiusMm) + "\"/>\n";
            out += "<circle cx=\"" + mm(x) + "\" cy=\"" + mm(y) + "\" r=\"" + mm(style::nodusDotMm) + "\" fill=\"black\"/>\n";
        } else {
            out += "<circle cx=\"" + mm(x) + "\" cy=\"" + mm(y) + "\" r=\"" + mm(style::radialRingRadiusMm) + "\"/>\n";
        }
    }
    out += "</g>\n";
}

std::string text(double x, double y, double heightMm, std::string_view anchor, std::string_view content,
                 std::string_view id = {}, const std::string& attributes = "") {
    const std::string idAttribute = id.empty() ? std::string() : " id=\"" + escaped(id) + "\"";
    return "<text" + idAttribute + attributes + " x=\"" + mm(x) + "\" y=\"" + mm(y) + "\" font-size=\"" + mm(heightMm) + "\" text-anchor=\"" +
           std::string(anchor) + "\">" + escaped(content) + "</text>\n";
}

// A line's indent of no-break spaces, and the rest. Not every SVG reader
// keeps leading spaces, even no-break ones: the indent goes into the line's x.
constexpr std::string_view noBreakSpace = "\u00a0";
constexpr double noBreakSpaceEm = 0.3;  // a sans-serif space's width

std::pair<int, std::string_view> leadingNoBreakSpaces(std::string_view line) {
    int count = 0;
    while (line.starts_with(noBreakSpace)) {
        line.remove_prefix(noBreakSpace.size());
        ++count;
    }
    return {count, line};
}

// A historic hour's label in its ink and type.
std::string historicType(const Label& l) {
    const style::HistoricPen* pen = style::historicPen(l.kind);
    if (!pen) return "";
    return " fill=\"" + std::string(pen->ink.svg) + "\"" + (pen->slantedLabel ? " font-style=\"italic\"" : "");
}

void writeLabels(std::string& out, const Drawing& d, LabelKind kind) {
    const std::string group = groupOf(kind);
    const bool summer = kind == LabelKind::SummerHour;
    // The summer numbers in a style of their own: slanted and grey.
    const std::string look = summer ? std::string(" font-style=\"italic\" fill=\"") + style::summerHourInk.svg + "\""
                                    : std::string(" fill=\"black\"");
    out += "<g id=\"" + group + "\" font-family=\"sans-serif\"" + look + ">\n";
    std::map<std::string, int> seen;  // labels so far of each object
    for (const Label& l : d.labels) {
        if (groupOf(l.kind) != group) continue;
        // "label-hour-7", and "label-hour-7-2" for a second label of the same line;
        // "summer-label-hour-12" for the summer number of the 12 line.
        const int n = ++seen[l.of];
        const std::string id = (summer ? "summer-label-" : "label-") + (l.of.empty() ? std::string("text") : l.of) + (n > 1 ? "-" + std::to_string(n) : "");
        // The baseline set below the label's centre by hand: not every reader
        // of SVG honours a central dominant baseline.
        const double size = l.heightCm * mmPerCm;
        out += text(l.at.x * mmPerCm, -l.at.y * mmPerCm + style::labelBaselineBelowCentre * size, size, "middle", l.text, id,
                    historicType(l));
        if (l.leader.size() == 2) {
            // The label set apart from its object: a thin line joins them.
            out += "<path id=\"leader-" + escaped(id.substr(id.find("label-") + 6)) + "\" fill=\"none\" stroke=\"black\" stroke-width=\"" +
                   mm(style::leaderLineMm) + "\" d=\"M" + xOf(l.leader[0]) + "," + yOf(l.leader[0]) + " L" + xOf(l.leader[1]) + "," +
                   yOf(l.leader[1]) + "\"/>\n";
        }
    }
    out += "</g>\n";
}

std::string points(const std::vector<WallPoint>& line) {
    std::string data;
    for (std::size_t i = 0; i < line.size(); ++i) data += (i == 0 ? "M" : " L") + xOf(line[i]) + "," + yOf(line[i]);
    return data;
}

void writeEquationOfTime(std::string& out, const EquationOfTimeTable& t) {
    // Each cell centred on its point both ways.
    for (const Label& cell : t.cells) {
        out += "<text dominant-baseline=\"central\"" +
               text(cell.at.x * mmPerCm, -cell.at.y * mmPerCm, cell.heightCm * mmPerCm, "middle", cell.text).substr(5);
    }
    std::string axes;
    for (const auto& axis : t.axes) {
        if (!axes.empty()) axes += ' ';
        axes += points(axis);
    }
    out += "<path fill=\"none\" stroke=\"black\" stroke-width=\"" + mm(style::equationOfTimeAxisMm) + "\" d=\"" + axes + "\"/>\n";
    out += "<path fill=\"none\" stroke=\"black\" stroke-width=\"" + mm(style::equationOfTimeCurveMm) + "\" d=\"" +
           points(t.curve) + "\"/>\n";
}

void writeTitleBlock(std::string& out, const TitleBlock& t) {
    const double h = t.lineHeightCm * mmPerCm;
    const double left = t.topLeft.x * mmPerCm, top = -t.topLeft.y * mmPerCm;
    out += "<g id=\"title-block\" font-family=\"sans-serif\" fill=\"black\">\n";
    // Each line's baseline sits low in its line.
    const double size = style::titleTextShare * h;
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        if (t.lines[i].empty()) continue;  // room kept for the equation of time
        const auto [indent, rest] = leadingNoBreakSpaces(t.lines[i]);
        out += text(left + indent * noBreakSpaceEm * size, top + (static_cast<double>(i) + style::titleBaselineShare) * h,
                    size, "start", rest);
    }
    if (t.equationOfTime) {
        const EquationOfTimeTable& e = *t.equationOfTime;
        out += "<g id=\"equation-of-time\">\n";
        for (std::size_t i = 0; i < e.lines.size(); ++i) {
            if (e.lines[i].empty()) continue;  // where the table and the graph go
            const double line = static_cast<double>(e.firstLine + i) + style::titleBaselineShare;
            out += text(left, top + line * h, size, "start", e.lines[i]);
        }
        writeEquationOfTime(out, e);
        out += "</g>\n";
    }
    const double x = t.scaleBarStart.x * mmPerCm, y = -t.scaleBarStart.y * mmPerCm;
    const double length = t.scaleBarLengthCm * mmPerCm;
    out += "<g id=\"scale-bar\" stroke=\"black\" stroke-width=\"" + mm(style::markLineMm) + "\">\n";
    out += line(x, y, x + length, y);
    out += line(x, y - style::scaleBarEndTickMm, x, y + style::scaleBarEndTickMm);
    out += line(x + length, y - style::scaleBarEndTickMm, x + length, y + style::scaleBarEndTickMm);
    out += "</g>\n";
    // Under the bar, in the block's last line, clear of the left tick.
    out += text(x + h / 2, y + style::titleBaselineShare * h, size, "start", t.scaleBarNote);
    out += "</g>\n";
}

// The shadow board's upright bar: the bar's line with a tick at each end, as the bar across.
void writeUprightBar(std::string& out, const WallPoint& top) {
    const double x = top.x * mmPerCm, y = -top.y * mmPerCm, length = uprightScaleBarCm * mmPerCm;
    const double tick = style::scaleBarEndTickMm;
    out += "<g id=\"upright-scale-bar\" stroke=\"black\" stroke-width=\"" + mm(style::markLineMm) + "\">\n";
    out += line(x, y, x, y + length) + line(x - tick, y, x + tick, y) + line(x - tick, y + length, x + tick, y + length);
    out += "</g>\n";
}

// The document's head: its size and viewBox those of the drawing's extent.
std::string documentHead(const Drawing& d, std::string_view title) {
    const WallArea a = d.extent();
    const std::string width = mm(a.width() * mmPerCm), height = mm(a.height() * mmPerCm);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width + "mm\" height=\"" + height +
           "mm\" viewBox=\"" + mm(a.left * mmPerCm) + " " + mm(-a.top * mmPerCm) + " " + width + " " + height + "\">\n";
    out += "<title>" + escaped(title) + "</title>\n";
    return out;
}

}  // namespace

std::string templateSvg(const Drawing& d) {
    std::string out = documentHead(d, tr("Orologio solare: sagoma in scala 1:1"));
    // The construction lines first, under everything else.
    for (const LineKind kind : {LineKind::PlumbLine, LineKind::HorizonLine, LineKind::NoonMeridian}) {
        if (holds(d, groupOf(kind))) writeGroupOfLines(out, d, groupOf(kind));
    }
    writeGroupOfLines(out, d, "substyle");
    writeGroupOfLines(out, d, "date-lines");
    bool analemmas = false;
    for (const Polyline& l : d.lines) analemmas = analemmas || l.kind == LineKind::Analemma;
    if (analemmas) writeGroupOfLines(out, d, "analemmas");
    writeGroupOfLines(out, d, "hour-lines");
    for (const LineKind kind : {LineKind::ItalianHour, LineKind::BabylonianHour, LineKind::TemporaryHour}) {
        if (holds(d, groupOf(kind))) writeGroupOfLines(out, d, groupOf(kind));
    }
    writeMarks(out, d, MarkKind::GnomonFoot);
    writeMarks(out, d, MarkKind::RadialPoint);
    writeLabels(out, d, LabelKind::Hour);
    if (std::any_of(d.labels.begin(), d.labels.end(), [](const Label& l) { return l.kind == LabelKind::SummerHour; })) {
        writeLabels(out, d, LabelKind::SummerHour);
    }
    writeTitleBlock(out, d.title);
    out += "</svg>\n";
    return out;
}

std::string shadowBoardSvg(const Drawing& d) {
    std::string out = documentHead(d, d.documentName);
    writeGroupOfLines(out, d, groupOf(LineKind::BoardGrid));
    writeGroupOfLines(out, d, groupOf(LineKind::BoardPlumbLine));
    writeMarks(out, d, MarkKind::Nail);
    writeMarks(out, d, MarkKind::ThreadMark);
    writeLabels(out, d, LabelKind::Scale);
    writeTitleBlock(out, d.title);
    if (d.uprightScaleBarTop) writeUprightBar(out, *d.uprightScaleBarTop);
    out += "</svg>\n";
    return out;
}

std::string gnomonSheetSvg(const Drawing& d) {
    std::string out = documentHead(d, tr("Orologio solare: sagoma dello gnomone in scala 1:1"));
    writeGroupOfLines(out, d, groupOf(LineKind::GnomonOutline));
    writeGroupOfLines(out, d, groupOf(LineKind::GnomonFold));
    writeGroupOfLines(out, d, groupOf(LineKind::GnomonAngle));
    writeMarks(out, d, MarkKind::GnomonFoot);
    writeMarks(out, d, MarkKind::RadialPoint);
    writeMarks(out, d, MarkKind::Nodus);
    writeLabels(out, d, LabelKind::Gnomon);
    out += "</svg>\n";
    return out;
}

}  // namespace meridiana
