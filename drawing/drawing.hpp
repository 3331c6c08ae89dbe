#pragma once
// The full-size template of a dial as a model: polylines, marks and labels in
// wall centimetres, each with its kind and name. The writers (SVG, CSV, PDF)
// only turn this model into a file; every number they print is one of these.
//
// Frame: origin at the foot of the perpendicular gnomon, X to the right of an
// observer facing the wall, Y up, unit the centimetre. A shadow point enters
// as the single that the geometry stored (a float converts to double exactly);
// points made by clipping at the area's edge are computed in double.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace meridiana {

// The model is in wall centimetres; the files that measure in millimetres
// (SVG, DXF, the board's grid) convert with this.
inline constexpr double mmPerCm = 10;

struct WallPoint {
    double x = 0;  // cm, right of the gnomon's foot
    double y = 0;  // cm, above the gnomon's foot
};

// The part of the wall drawn, in cm from the gnomon's foot (left < right,
// bottom < top). Everything drawn lies inside it.
struct WallArea {
    double left = 0, top = 0, right = 0, bottom = 0;
    double width() const { return right - left; }
    double height() const { return top - bottom; }
};

enum class LineKind {
    HourLine,        // a whole hour
    MinorHourLine,   // a half or quarter hour
    Analemma,        // the mean-time curve of a clock time
    DateLine,        // the day curve of one declination
    Substyle,        // through the radial point and the gnomon's foot
    ItalianHour,     // hours since the last sunset: straight
    BabylonianHour,  // hours since sunrise: straight
    TemporaryHour,   // the end of a twelfth of the daylight: a curve
    // Construction lines to set the template true on the wall, under
    // everything else: the vertical and the horizontal through the foot, and
    // the vertical through the radial point (the site's true noon).
    PlumbLine,
    HorizonLine,
    NoonMeridian,
    // The gnomon sheet's cut outline (closed: last point = first) and the
    // fold line of its mounting tab.
    GnomonOutline,
    GnomonFold,
    GnomonAngle,     // the arc that marks ψ at the radial point: drawn, not cut
    // The shadow board: its millimetre grid, the heavier line every 10 mm,
    // and its plumb line through the nail, solid for a thread to lie along.
    BoardGrid,
    BoardGridMajor,
    BoardPlumbLine,
};

// The hour lines and the substyle are straight: every vertex of a piece
// lies on the line through its ends (to a few micrometres, the table's
// singles); the analemmas and the date lines are curves.
inline bool isStraight(LineKind kind) {
    return kind == LineKind::HourLine || kind == LineKind::MinorHourLine || kind == LineKind::Substyle;
}

// The lines that set the template true: no part of the dial, so labels and
// the title block may lie over them.
inline bool isConstruction(LineKind kind) {
    return kind == LineKind::PlumbLine || kind == LineKind::HorizonLine || kind == LineKind::NoonMeridian;
}

// Where a clock time stands among the hours, for its pen: the zone's noon,
// another whole hour, a half hour, a quarter hour.
enum class HourRank { Whole, Noon, Half, Quarter };

// One connected, lit piece of a curve. A curve broken by the area's edge, by
// the sun leaving the wall or by a faulting point is several pieces with the
// same name.
struct Polyline {
    LineKind kind = LineKind::HourLine;
    std::string name;  // "hour-7", "hour-7.5", "december-solstice", ...: unique per curve
    bool dashed = false;
    std::vector<WallPoint> points;
    HourRank rank = HourRank::Whole;  // for an hour line or an analemma
};

enum class MarkKind {
    GnomonFoot,   // drawn as a cross
    RadialPoint,  // drawn as a small ring
    Nodus,        // the tip of the perpendicular gnomon, on the gnomon sheet: a dot in a ring
    Nail,         // the shadow board's nail: a cross turned by 45° in a ring
    ThreadMark,   // where the board's plumb thread hangs and passes: a small ring
};

struct Mark {
    MarkKind kind = MarkKind::GnomonFoot;
    WallPoint at;
};

enum class LabelKind {
    Hour,   // beside the end of an hour line or analemma
    Date,   // beside a date line
    Mark,   // beside the gnomon's foot or the radial point
    ItalianHour,     // the number of an Italian hour line, beside it
    BabylonianHour,  // of a Babylonian one
    TemporaryHour,   // of a temporary one
    Gnomon, // the gnomon sheet's lengths, angle and instructions
    SummerHour,  // a whole hour's second number, for summer time, near its summer end
    Scale,  // the shadow board's figures in mm and its words
};

struct Label {
    LabelKind kind = LabelKind::Hour;
    WallPoint at;        // the text's reference point (its centre)
    std::string text;    // UTF-8
    double heightCm = 1;  // the text's height on the wall
    std::string of = {};  // the name of what it labels: a curve's name, "gnomon-foot", "radial-point"
    // A short line from the object to the label, where the label had to be
    // set apart from it; empty otherwise.
    std::vector<WallPoint> leader = {};
};

// The title block: lines of text from its top-left corner down, in this
// order (UTF-8), and a scale bar below them so a print can be checked. It
// lies in a corner of the area, or, where every corner would hide part of
// the dial, in a strip of its own below the area.
// The equation of time's table and graph inside the title block, below its
// lines: lines of text, written as the block's own from the block's line
// firstLine on (empty where the table and the graph go), and, laid out
// once the block is placed, cells of text centred on their points, the
// graph's curve and its axes, all in wall cm. SVG group and DXF layer
// equation-of-time.
struct EquationOfTimeTable {
    std::size_t firstLine = 0;
    std::vector<std::string> lines;
    double textHeightCm = 0;
    std::vector<Label> cells;
    std::vector<WallPoint> curve;
    std::vector<std::vector<WallPoint>> axes;
};

struct TitleBlock {
    WallPoint topLeft;
    double lineHeightCm = 1;
    std::vector<std::string> lines;
    WallPoint scaleBarStart;     // the bar's left end
    double scaleBarLengthCm = 10;
    std::string scaleBarNote;    // "stampare al 100%"-like words beside the bar
    // The strip below the area that holds the block and nothing of the wall:
    // its top is the area's bottom, its left the area's left.
    std::optional<WallArea> strip;
    std::optional<EquationOfTimeTable> equationOfTime;  // a plain dial's, without --mean-time
};

// The length of the upright scale bar.
inline constexpr double uprightScaleBarCm = 10;

struct Drawing {
    WallArea area;
    std::vector<Polyline> lines;
    std::vector<Mark> marks;
    std::vector<Label> labels;
    TitleBlock title;
    // A second 10 cm bar, upright, hanging from this point (the shadow
    // board's, which is read down the sheet as well as across it; an SVG's:
    // a PDF's sheets have their own in the margin).
    std::optional<WallPoint> uprightScaleBarTop;
    // The document's title; empty for a dial's template.
    std::string documentName;
    // The parts of the dial that lie wholly outside the area, by name
    // ("punto radiale", "linea delle 13"), for the title block to list.
    std::vector<std::string> leftOut;
    // What the drawing covers on paper: the area, and the title block's strip
    // where it has one. Wall content stays inside the area.
    WallArea extent() const {
        if (!title.strip) return area;
        return {std::min(area.left, title.strip->left), area.top, std::max(area.right, title.strip->right),
                std::min(area.bottom, title.strip->bottom)};
    }
};

}  // namespace meridiana
