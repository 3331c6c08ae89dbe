#include "drawing/shadow_board.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/translation.hpp"
#include "drawing/page_tiling.hpp"
#include "format/number_text.hpp"

namespace meridiana {

namespace {

// Above the nail: the figures of DESTRA, the words for its sign and the
// ring the plumb thread hangs from.
constexpr double topBandCm = 2.5;
constexpr double topRingCm = 2.0;
constexpr double sideWordsCm = 1.3;
constexpr double rightFiguresCm = 0.4;
// Beside the grid: the figures of BASSO, and the margin for the upright bar.
constexpr double sideBandCm = 1.5;
constexpr double downFiguresOutCm = 0.45;
// Below the grid: the ring the thread passes over, then the steps.
constexpr double bottomRingBelowGridCm = 0.5;
constexpr double stepsLineCm = 0.5;
constexpr double figureHeightCm = 0.25;
constexpr double wordsHeightCm = 0.3;
// The upright bar in the right margin, beside BASSO's figures: there the
// steps below a shallow grid (a sheet turned sideways) leave room for it.
constexpr double uprightBarFromEdgeCm = 0.3;
constexpr double uprightBarBelowNailCm = 1.0;
constexpr double scaleBarLengthCm = 10;

// The lines of text below the grid. The indented ones start with no-break
// spaces, which an SVG reader keeps (it collapses plain ones).
const std::string stepIndent = "\u00a0\u00a0\u00a0\u00a0";

std::vector<std::string> stepLines(const std::string& nail) {
    const std::string& indent = stepIndent;
    return {
        tr("Tavoletta per misurare l'azimut della parete con l'ombra di un chiodo"),
        trf("Chiodo da usare: %s mm fuori dalla tavoletta, piantato nella croce", {nail}),
        tr("1. Fissare la tavoletta alla parete con la linea a piombo verticale:"),
        indent + tr("un filo a piombo appeso al cerchietto in alto passa sulla linea e sul cerchietto in basso."),
        trf("2. Piantare il chiodo nella croce, perpendicolare alla tavoletta, sporgente %s mm.", {nail}),
        tr("3. Segnare la punta dell'ombra del chiodo, con la data e l'ora di un orologio regolato al secondo."),
        tr("4. Leggere sulla griglia DESTRA, i mm della punta a destra del chiodo (negativi a sinistra),"),
        indent + tr("e BASSO, i mm sotto il chiodo."),
        tr("5. Ripetere a ore diverse, nell'arco di alcune ore."),
        tr("6. Dare le letture a meridiana, con il fuso dell'orologio (--zone=2 con l'ora legale in Italia):"),
        indent + trf("meridiana --latitude=... --longitude=... --zone=... --shadow=DATA,ORA,%s,DESTRA,BASSO ...", {nail}),
    };
}

// The lines said when the grid reaches less than a nail's length to a side
// or below it: the shadow of a sun 45° off the wall's normal, or 45° high,
// falls off it. The remedy: a nail as long as the grid reaches, or more paper.
constexpr int shortGridLines = 2;

std::vector<std::string> shortGridSaid(const std::string& nail, int reachMm, bool largestPaper) {
    const std::string reach = std::to_string(reachMm);
    return {trf("Attenzione: la griglia arriva a %s mm dal chiodo, meno dei suoi %s mm: molte ombre ne usciranno;",
                {reach, nail}),
            stepIndent + (largestPaper ? trf("meglio un chiodo di al più %s mm.", {reach})
                                       : trf("meglio un chiodo di al più %s mm o un foglio più grande (--paper=a3).",
                                             {reach}))};
}

// The lines of the bar, its ticks and its note, below the steps.
constexpr int barLines = 3;

// The sheet's drawing frame, the nail's foot topBandCm below its top.
WallArea boardArea(const PaperLayout& layout) {
    const PaperSize paper = paperSize(layout);
    const double width = paper.width - 2 * sheetMarginCm;
    const double height = paper.height - 2 * sheetMarginCm - sheetFooterCm;
    return {-width / 2, topBandCm, width / 2, topBandCm - height};
}

// The lines below the grid: the steps, the short grid's line if said, and
// the bar across when the board carries its own.
double textBelowGridCm(BoardBars bars) {
    const int lines = static_cast<int>(stepLines("").size()) + shortGridLines + (bars == BoardBars::OnBoard ? barLines : 0);
    return (lines + 1) * stepsLineCm;
}

void addLine(Drawing& d, LineKind kind, const char* name, WallPoint from, WallPoint to) {
    d.lines.push_back({kind, name, false, {from, to}, HourRank::Whole});
}

void addLabel(Drawing& d, LabelKind kind, WallPoint at, std::string text, double heightCm) {
    d.labels.push_back({kind, at, std::move(text), heightCm, "grid"});
}

// Every millimetre from the nail out, the tenth ones heavier and drawn
// after the others, over them where they cross.
void addGrid(Drawing& d, const BoardGrid& g) {
    const int across = g.halfWidthCm * 10, down = g.depthCm * 10;
    const double left = -g.halfWidthCm, right = g.halfWidthCm, bottom = -g.depthCm;
    for (const bool major : {false, true}) {
        const LineKind kind = major ? LineKind::BoardGridMajor : LineKind::BoardGrid;
        const char* name = major ? "grid-10mm" : "grid-1mm";
        for (int mm = -across; mm <= across; ++mm) {
            if ((mm % 10 == 0) == major) addLine(d, kind, name, {mm / mmPerCm, 0}, {mm / mmPerCm, bottom});
        }
        for (int mm = 0; mm <= down; ++mm) {
            if ((mm % 10 == 0) == major) addLine(d, kind, name, {left, -mm / mmPerCm}, {right, -mm / mmPerCm});
        }
    }
}

// DESTRA's figures above the grid (none at the plumb line), BASSO's beside it.
void addFigures(Drawing& d, const BoardGrid& g) {
    for (int cm = -g.halfWidthCm; cm <= g.halfWidthCm; ++cm) {
        if (cm == 0) continue;
        addLabel(d, LabelKind::Scale, {static_cast<double>(cm), rightFiguresCm}, std::to_string(cm * 10), figureHeightCm);
    }
    for (int cm = 1; cm <= g.depthCm; ++cm) {
        const std::string figure = std::to_string(cm * 10);
        const double y = -cm;
        addLabel(d, LabelKind::Scale, {-g.halfWidthCm - downFiguresOutCm, y}, figure, figureHeightCm);
        addLabel(d, LabelKind::Scale, {g.halfWidthCm + downFiguresOutCm, y}, figure, figureHeightCm);
    }
    const double wordsX = g.halfWidthCm / 2.0;
    addLabel(d, LabelKind::Scale, {-wordsX, sideWordsCm}, tr("DESTRA negativa (mm)"), wordsHeightCm);
    addLabel(d, LabelKind::Scale, {wordsX, sideWordsCm}, tr("DESTRA positiva (mm)"), wordsHeightCm);
}

}  // namespace

BoardGrid boardGridFor(const PaperLayout& layout, BoardBars bars) {
    const WallArea area = boardArea(layout);
    BoardGrid g;
    g.halfWidthCm = static_cast<int>(std::floor(area.width() / 2 - sideBandCm));
    g.depthCm = static_cast<int>(std::floor(area.height() - topBandCm - bottomRingBelowGridCm - textBelowGridCm(bars)));
    return g;
}

Drawing shadowBoard(float nailMm, const PaperLayout& layout, BoardBars bars) {
    const BoardGrid g = boardGridFor(layout, bars);
    Drawing d;
    d.documentName = tr("Tavoletta per l'ombra del chiodo");
    d.area = boardArea(layout);
    addGrid(d, g);
    const double bottomRing = -g.depthCm - bottomRingBelowGridCm;
    addLine(d, LineKind::BoardPlumbLine, "plumb-line", {0, topRingCm}, {0, bottomRing});
    d.marks.push_back({MarkKind::Nail, {0, 0}});
    d.marks.push_back({MarkKind::ThreadMark, {0, topRingCm}});
    d.marks.push_back({MarkKind::ThreadMark, {0, bottomRing}});
    addFigures(d, g);

    TitleBlock& t = d.title;
    const std::string nail = shortestDecimal(nailMm);
    t.lines = stepLines(nail);
    const int reachMm = std::min(g.halfWidthCm, g.depthCm) * static_cast<int>(mmPerCm);
    if (nailMm > static_cast<float>(reachMm)) {
        for (std::string& line : shortGridSaid(nail, reachMm, layout.paper == Paper::A3)) t.lines.push_back(std::move(line));
    }
    t.lineHeightCm = stepsLineCm;
    t.topLeft = {d.area.left, bottomRing - stepsLineCm};
    if (bars == BoardBars::InSheetMargins) {
        t.scaleBarLengthCm = 0;
        return d;
    }
    d.uprightScaleBarTop = WallPoint{d.area.right - uprightBarFromEdgeCm, -uprightBarBelowNailCm};
    const double barY = t.topLeft.y - (static_cast<double>(t.lines.size()) + 1.2) * stepsLineCm;
    t.scaleBarStart = {d.area.left, barY};
    t.scaleBarLengthCm = scaleBarLengthCm;
    // Shorter than the bar, which its end ticks would cross.
    t.scaleBarNote = tr("stampare al 100%: le due barre misurano 10 cm");
    return d;
}

}  // namespace meridiana
