#pragma once
// The one style of the template, read by every writer (SVG, PDF, DXF), so a
// template looks the same whichever file a maker prints: the pen of every
// kind of line, the dashes, the sizes of the marks, the heights of the texts
// and the title block's geometry.
//
// Units: pens, dashes and marks in millimetres on paper (at true scale a
// millimetre of the wall); text heights of the labels and of the title
// block in centimetres of wall; the title block's inner geometry as shares
// of its line height.
#include "drawing/drawing.hpp"

namespace meridiana::style {

// --- Pens, mm wide -----------------------------------------------------------
// The hours tell themselves apart by weight, each rank at least a fifth
// heavier than the next, the noon line the heaviest; the same pens serve the
// straight hour lines and the analemmas.
inline constexpr double noonLineMm = 0.7;
inline constexpr double hourLineMm = 0.5;     // a whole hour
inline constexpr double halfHourLineMm = 0.35;
inline constexpr double quarterHourLineMm = 0.25;
inline constexpr double dateLineMm = 0.35;
inline constexpr double substyleMm = 0.25;
inline constexpr double historicHourLineMm = 0.35;  // an Italian, Babylonian or temporary hour
// The lines that set the template true (plumb, horizon, noon meridian):
// thin and dotted, unlike any line of the dial.
inline constexpr double constructionLineMm = 0.18;
// The gnomon sheet: the cut outline, and the tab's fold (dashed).
inline constexpr double gnomonOutlineMm = 0.3;
inline constexpr double gnomonFoldMm = 0.25;

// The shadow board: the millimetres light and grey, the tenth ones black
// and heavier, the plumb line solid for a thread to lie along.
inline constexpr double boardGridMm = 0.1;
inline constexpr double boardGridGrey = 0.5;  // 0 black, 1 white
inline constexpr double boardGridMajorMm = 0.3;
inline constexpr double boardPlumbLineMm = 0.35;

inline constexpr double hourPenMm(HourRank rank) {
    switch (rank) {
        case HourRank::Noon: return noonLineMm;
        case HourRank::Whole: return hourLineMm;
        case HourRank::Half: return halfHourLineMm;
        case HourRank::Quarter: return quarterHourLineMm;
    }
    return quarterHourLineMm;
}

// A line's pen: an hour line's or an analemma's by its rank (a minor hour
// line is at most a half hour), the others' by their kind.
inline constexpr double lineWidthMm(const Polyline& line) {
    switch (line.kind) {
        case LineKind::HourLine: return hourPenMm(line.rank == HourRank::Noon ? HourRank::Noon : HourRank::Whole);
        case LineKind::MinorHourLine: return hourPenMm(line.rank == HourRank::Half ? HourRank::Half : HourRank::Quarter);
        case LineKind::Analemma: return hourPenMm(line.rank);
        case LineKind::DateLine: return dateLineMm;
        case LineKind::Substyle: return substyleMm;
        case LineKind::ItalianHour:
        case LineKind::BabylonianHour:
        case LineKind::TemporaryHour: return historicHourLineMm;
        case LineKind::PlumbLine:
        case LineKind::HorizonLine:
        case LineKind::NoonMeridian: return constructionLineMm;
        case LineKind::GnomonOutline: return gnomonOutlineMm;
        case LineKind::GnomonFold: return gnomonFoldMm;
        case LineKind::GnomonAngle: return constructionLineMm;
        case LineKind::BoardGrid: return boardGridMm;
        case LineKind::BoardGridMajor: return boardGridMajorMm;
        case LineKind::BoardPlumbLine: return boardPlumbLineMm;
    }
    return quarterHourLineMm;
}

// The leader from an object to its label set apart.
inline constexpr double leaderLineMm = 0.18;

// A dashed line (the substyle, an analemma's falling branch): on, then off.
inline constexpr double dashOnMm = 4;
inline constexpr double dashOffMm = 2;
// A dotted line (the construction lines): on, then off.
inline constexpr double dotOnMm = 0.6;
inline constexpr double dotOffMm = 1.8;

inline bool dotted(LineKind kind) { return isConstruction(kind); }

// --- The historic hours ------------------------------------------------------
// Each count of the hours has an ink, a dash and a type of its own, so that
// the systems stay apart in colour and in a black-and-white print alike: the
// Italian solid and upright, the Babylonian dashed and its numbers slanted,
// the temporary dotted. Their labels are that ink, a share of an hour
// label's height.
struct Ink {
    double red = 0, green = 0, blue = 0;  // 0 to 1
    const char* svg = "#000000";
};
inline constexpr Ink black{};
struct HistoricPen {
    Ink ink;
    double dashOnMm = 0, dashOffMm = 0;  // both 0: solid
    bool slantedLabel = false;
};
inline constexpr HistoricPen italianHoursPen{{0.70, 0.10, 0.10, "#b31a1a"}, 0, 0, false};
inline constexpr HistoricPen babylonianHoursPen{{0.10, 0.25, 0.65, "#1a40a6"}, 3, 1.5, true};
inline constexpr HistoricPen temporaryHoursPen{{0.05, 0.45, 0.20, "#0d7333"}, 0.6, 1.2, false};
inline constexpr double historicLabelShare = 0.8;

// The pen of a historic kind of line; nothing for the others.
inline constexpr const HistoricPen* historicPen(LineKind kind) {
    switch (kind) {
        case LineKind::ItalianHour: return &italianHoursPen;
        case LineKind::BabylonianHour: return &babylonianHoursPen;
        case LineKind::TemporaryHour: return &temporaryHoursPen;
        default: return nullptr;
    }
}
inline constexpr const HistoricPen* historicPen(LabelKind kind) {
    switch (kind) {
        case LabelKind::ItalianHour: return &italianHoursPen;
        case LabelKind::BabylonianHour: return &babylonianHoursPen;
        case LabelKind::TemporaryHour: return &temporaryHoursPen;
        default: return nullptr;
    }
}

// The summer-time numbers: slanted and grey, unlike the hours' own.
inline constexpr Ink summerHourInk{0.31, 0.31, 0.31, "#505050"};
inline constexpr bool summerHourSlanted = true;

// --- Marks, mm ---------------------------------------------------------------
inline constexpr double markLineMm = 0.3;       // the pen of the cross and the ring
inline constexpr double footCrossArmMm = 5;     // the gnomon's foot: a cross, arms from its centre
inline constexpr double radialRingRadiusMm = 2; // the radial point: a ring
inline constexpr double nodusDotMm = 0.6;       // the nodus: a dot in the radial point's ring
// The shadow board's nail: a cross turned by 45° in a ring, which no line of
// the grid hides; its plumb thread's rings are the radial point's.
inline constexpr double nailRingRadiusMm = 3;
inline constexpr double nailLineMm = 0.5;

// --- The title block --------------------------------------------------------
// Its line height on the wall: a share of the area's height, within limits
// readable on a small plate and not huge on a large one.
inline constexpr double titleLinesPerAreaHeight = 40;
inline constexpr double titleMinimumLineCm = 0.4;
inline constexpr double titleMaximumLineCm = 1.0;
// A block that would hide part of the drawing shrinks by this factor at a
// time, down to lines of 2.5 mm (text of about 5 points).
inline constexpr double titleShrinkStep = 0.8;
inline constexpr double titleSmallestLineCm = 0.25;
// Within a line: the text's height and its baseline below the line's top.
inline constexpr double titleTextShare = 0.7;
inline constexpr double titleBaselineShare = 0.8;
// Below the text lines, the scale bar and its note take two more lines.
inline constexpr int titleScaleBarLines = 2;
inline constexpr double scaleBarCm = 10;
// The bar: a line with an upright tick at each end (SVG, DXF), or a filled
// bar with a tick every centimetre (PDF).
inline constexpr double scaleBarEndTickMm = 3;   // each way from the bar
inline constexpr double scaleBarThicknessMm = 2;
// The equation of time's graph in the title block: its curve and its axes.
inline constexpr double equationOfTimeCurveMm = 0.3;
inline constexpr double equationOfTimeAxisMm = 0.15;

// --- The printed sheets (PDF) ----------------------------------------------
// The frame of the drawing on each sheet, thin and grey.
inline constexpr double frameLineMm = 0.1;
inline constexpr double frameGrey = 0.6;  // 0 black, 1 white
// The crosses in the overlaps that two neighbouring sheets both carry.
inline constexpr double alignmentArmMm = 4;
inline constexpr double alignmentLineMm = 0.2;
// In the margins, never over the drawing: the upright 10 cm bar (its axis
// this far from the paper's left edge), the numbers of the neighbouring
// sheets, the trim marks in line with where each overlap begins.
inline constexpr double uprightBarFromEdgeCm = 0.4;
inline constexpr double neighbourNumberCm = 0.25;
inline constexpr double sideNumberBelowTopCm = 2.5;
inline constexpr double trimMarkFromEdgeCm = 0.4, trimMarkCm = 0.45, trimMarkMm = 0.2;
// The assembly map shrinks the dial several times; full pens would blot it.
inline constexpr double mapLineScale = 0.5;
inline constexpr double mapNameGrey = 0.55;
inline constexpr double mapDataFontCm = 0.3, mapDataLineCm = 0.45;

// --- Labels, cm of wall ------------------------------------------------------
// A label is centred on its point: its baseline this share of its height
// below it (half the height of a sans-serif figure).
inline constexpr double labelBaselineBelowCentre = 0.36;
// An hour label is a share of the area's width tall, within readable limits;
// the labels of the marks and the date lines are smaller.
inline constexpr double labelsPerAreaWidth = 100;
inline constexpr double minimumLabelCm = 0.5;
inline constexpr double maximumLabelCm = 3;
inline constexpr double minorLabelShare = 0.6;

}  // namespace meridiana::style
