#include "drawing/title_block.hpp"

#include "core/translation.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

#include "drawing/pieces.hpp"
#include "drawing/template_style.hpp"
#include "format/number_text.hpp"
#include "format/text_width.hpp"

namespace meridiana {

namespace {

using style::titleMinimumLineCm, style::titleMaximumLineCm, style::titleLinesPerAreaHeight;
using style::titleShrinkStep, style::titleSmallestLineCm, style::scaleBarCm;

std::string degrees(double value) { return nearestTwoDecimals(value) + "°"; }

// Which time the hour lines show, and the year of the curves that follow
// the calendar.
std::vector<std::string> timeShownLines(const TemplateOptions& options) {
    const std::string year = std::to_string(options.year);
    if (options.meanTime) {
        return {trf("Ora indicata: tempo medio del fuso, con l'equazione del tempo; curve per l'anno %s", {year}),
                tr("Analemmi: tratto continuo da dicembre a giugno, tratteggiato da giugno a dicembre")};
    }
    if (options.dateLines != DateLineSet::Solstices) {
        return {trf("Ora indicata: ora del fuso senza l'equazione del tempo; date per l'anno %s", {year})};
    }
    return {tr("Ora indicata: ora del fuso senza l'equazione del tempo")};
}

// The historic hours drawn, by name, in the site's apparent time; empty
// where there are none.
std::string historicHoursLine(const std::vector<HourSystem>& systems) {
    std::string names;
    for (HourSystem system : systems) {
        if (isHistoric(system)) names += (names.empty() ? "" : ", ") + std::string(tr(namesOf(system).title));
    }
    if (names.empty()) return names;
    return trf("Ore %s: tempo vero locale, sorgere e tramonto del centro del sole", {names});
}

// How much of the drawing a block there would hide: the length of line
// inside it, as a segment crosses it with no vertex inside as well, and each
// label that it touches, as the length of its text.
double coveredLength(const Drawing& drawing, const WallArea& block) {
    double length = 0;
    for (const Polyline& line : drawing.lines) {
        if (isConstruction(line.kind)) continue;  // the block may lie over them
        for (const Piece& piece : clipToArea(line.points, block)) {
            for (std::size_t i = 1; i < piece.size(); ++i) {
                length += std::hypot(piece[i].x - piece[i - 1].x, piece[i].y - piece[i - 1].y);
            }
        }
    }
    for (const Label& label : drawing.labels) {
        const double halfWidth = textWidth(label.text, label.heightCm, runningTextCharacterShare) / 2;
        const double halfHeight = label.heightCm / 2;
        if (label.at.x + halfWidth > block.left && label.at.x - halfWidth < block.right &&
            label.at.y + halfHeight > block.bottom && label.at.y - halfHeight < block.top) {
            length += 2 * halfWidth;
        }
    }
    return length;
}

// The angles in words, so that no sign or sense has to be guessed and a
// layout cannot come out mirrored.

// Which way the polar style runs: along the Earth's axis, at the latitude to
// the horizontal, up toward the pole above the horizon (North in the
// northern hemisphere) and down toward the other.
std::string styleSlopeLine(const DialState& s, const DialAngles& angles) {
    const double latitude = s.latitude;
    if (latitude == 0) return tr("Stilo polare: orizzontale, da Nord a Sud");
    const std::string slope = degrees(std::fabs(latitude));
    const char* raisedPole = tr(latitude > 0 ? N_("Nord") : N_("Sud"));
    const char* lowerPole = tr(latitude > 0 ? N_("Sud") : N_("Nord"));
    if (angles.styleParallelToWall) {
        return trf("Stilo polare: parallelo alla parete, sale di %s sull'orizzontale verso %s", {slope, raisedPole});
    }
    // The wall faces the raised pole's side when its normal has a part
    // toward that pole: a northern wall in the North.
    const double facingNorth = -std::cos(angles.wallDeclinationDeg * std::numbers::pi / 180);
    const bool rises = latitude > 0 ? facingNorth > 0 : facingNorth < 0;
    return rises ? trf("Stilo polare: uscendo dalla parete sale di %s sopra l'orizzontale, verso %s", {slope, raisedPole})
                 : trf("Stilo polare: uscendo dalla parete scende di %s sotto l'orizzontale, verso %s", {slope, lowerPole});
}

// A direction on the wall (x right facing it, y up) as an angle from the
// nearer vertical, up or down, and the side it leans to.
std::string fromVertical(WallPoint d) {
    const double fromDown = std::atan2(std::fabs(d.x), -d.y) * 180 / std::numbers::pi;
    const bool down = fromDown <= 90;
    const double angle = down ? fromDown : 180 - fromDown;
    const std::string a = degrees(angle);
    if (angle < 0.005) {  // upright to the printed digits: no side
        return down ? trf("%s dalla verticale verso il basso", {a}) : trf("%s dalla verticale verso l'alto", {a});
    }
    if (down) {
        return d.x > 0 ? trf("%s dalla verticale verso il basso, a destra guardando la parete", {a})
                       : trf("%s dalla verticale verso il basso, a sinistra guardando la parete", {a});
    }
    return d.x > 0 ? trf("%s dalla verticale verso l'alto, a destra guardando la parete", {a})
                   : trf("%s dalla verticale verso l'alto, a sinistra guardando la parete", {a});
}

// The substyle's working half: from the radial point through the foot,
// where the shadows fall; on an East or West wall, with no radial point,
// the line through the foot, read on its upper half.
std::string substyleLine(const DialAngles& angles) {
    if (!angles.substyleDirection) return tr("Sustilare: nessuna (stilo perpendicolare alla parete)");
    const WallPoint u = *angles.substyleDirection;
    if (!angles.radialPoint) return trf("Sustilare: retta per il piede, %s", {fromVertical(u.y >= 0 ? u : WallPoint{-u.x, -u.y})});
    return trf("Sustilare: dal punto radiale al piede e oltre, %s", {fromVertical({-u.x, -u.y})});
}

std::string wallDeclinationLine(double declinationDeg) {
    const std::string size = degrees(std::fabs(declinationDeg));
    if (std::fabs(declinationDeg) < 0.005) return trf("Declinazione della parete: %s (rivolta a Sud)", {size});
    if (std::fabs(declinationDeg) > 179.995) return trf("Declinazione della parete: %s (rivolta a Nord)", {size});
    return declinationDeg < 0 ? trf("Declinazione della parete: %s da Sud verso Est", {size})
                              : trf("Declinazione della parete: %s da Sud verso Ovest", {size});
}

}  // namespace

std::string leftOutLine(const std::vector<std::string>& parts) {
    std::string names;
    for (const std::string& part : parts) names += (names.empty() ? "" : "; ") + part;
    return trf("fuori dall'area: %s", {names});
}

std::vector<std::string> titleLines(const DialState& s, const DialAngles& angles, const TemplateOptions& options) {
    std::vector<std::string> lines{
        tr("Orologio solare verticale: sagoma in scala 1:1"),
        trf("Latitudine: %s° (Nord positiva)", {shortestDecimal(s.latitude)}),
        trf("Longitudine: %s° (Est positiva)", {shortestDecimal(s.longitude)}),
        trf("Azimut della parete: %s° (linea di base, da Nord in senso orario)", {shortestDecimal(s.wallAzimuth)}),
        trf("Gnomone perpendicolare: %s cm", {shortestDecimal(s.gnomonLength)}),
        trf("Fuso orario: %s h avanti rispetto a Greenwich", {shortestDecimal(s.timeZone)}),
    };
    // The results screen's inclination, as it measures it.
    const std::string inclination =
        trf("inclinazione %s° (dalla verticale in alto alla direzione del polo Nord celeste)",
            {twoDecimals(angles.obliqueGnomonInclinationDeg)});
    if (angles.obliqueGnomonLength) {
        lines.push_back(trf("Gnomone obliquo: lunghezza %s cm, %s", {twoDecimals(*angles.obliqueGnomonLength), inclination}));
        lines.push_back(trf("Punto radiale: X = %s cm, Y = %s cm", {twoDecimals(static_cast<float>(angles.radialPoint->x)),
                                                                 twoDecimals(static_cast<float>(angles.radialPoint->y))}));
    } else {
        lines.push_back(trf("Gnomone obliquo: %s", {inclination}));
    }
    lines.push_back(styleSlopeLine(s, angles));
    lines.push_back(trf("Altezza dello stilo sulla parete: %s (angolo tra stilo e parete)", {degrees(angles.styleHeightDeg)}));
    lines.push_back(substyleLine(angles));
    lines.push_back(wallDeclinationLine(angles.wallDeclinationDeg));
    if (angles.styleParallelToWall) {
        lines.push_back(tr(angles.wallDeclinationDeg < 0
                               ? N_("Parete rivolta a Est: stilo parallelo alla parete, linee orarie parallele, nessun punto radiale")
                               : N_("Parete rivolta a Ovest: stilo parallelo alla parete, linee orarie parallele, nessun punto radiale")));
    }
    if (draws(options.hourSystems, HourSystem::Modern)) {
        for (std::string& line : timeShownLines(options)) lines.push_back(std::move(line));
        lines.push_back(trf(options.meanTime ? N_("Analemmi ogni %s minuti, dove il sole illumina la parete")
                                             : N_("Linee orarie ogni %s minuti, dove il sole illumina la parete"),
                            {std::to_string(options.stepMinutes)}));
    }
    if (std::string historic = historicHoursLine(options.hourSystems); !historic.empty()) lines.push_back(std::move(historic));
    if (options.summerTime) {
        lines.push_back(tr("Due numerazioni: il numero diritto di ogni linea è l'ora solare del fuso, "
                           "quello in corsivo grigio l'ora legale (un'ora in più)"));
    }
    lines.push_back(tr("Origine al piede dello gnomone; X a destra guardando la parete, Y in alto; cm"));
    return lines;
}

namespace {

struct BlockSize {
    double width = 0, height = 0;  // cm
};

// The block's extent at this line height: its longest line, or the bar if
// longer; its lines and the two of the bar and its note.
BlockSize blockSize(std::size_t lineCount, std::size_t longest, double lineHeight) {
    return {std::max(static_cast<double>(longest) * runningTextCharacterShare * lineHeight, scaleBarCm),
            static_cast<double>(lineCount + style::titleScaleBarLines) * lineHeight};
}

struct Placement {
    WallPoint topLeft;
    double cover = 0;  // coveredLength there
};

// The corner of the area, top left first, where a block of this line height
// hides the least; the first of equals wins. A block that with its margins
// does not fit inside the area hides without end: part of it would lie off
// the drawing.
Placement leastCoveredCorner(const Drawing& drawing, std::size_t lineCount, std::size_t longest, double lineHeight) {
    const WallArea& area = drawing.area;
    const auto [width, height] = blockSize(lineCount, longest, lineHeight);
    const double margin = lineHeight;
    if (width + 2 * margin > area.width() || height + 2 * margin > area.height()) {
        return {{area.left + margin, area.top - margin}, std::numeric_limits<double>::infinity()};
    }
    const WallPoint corners[4] = {{area.left + margin, area.top - margin},
                                  {area.right - margin - width, area.top - margin},
                                  {area.left + margin, area.bottom + margin + height},
                                  {area.right - margin - width, area.bottom + margin + height}};
    Placement best;
    for (std::size_t c = 0; c < 4; ++c) {
        const double cover = coveredLength(drawing, {corners[c].x, corners[c].y, corners[c].x + width, corners[c].y - height});
        if (c == 0 || cover < best.cover) best = {corners[c], cover};
    }
    return best;
}

// The line height of a block in a strip below the area: the usual one, or
// smaller where that keeps the strip within the area's width (so the strip
// does not add a column of sheets), but never below what a print still shows.
double stripLineHeight(const WallArea& area, std::size_t longest, double usual) {
    // Text width plus a margin each side.
    const double fitting = area.width() / (static_cast<double>(longest) * runningTextCharacterShare + 2);
    return std::clamp(fitting, titleSmallestLineCm, usual);
}

// The strip below the area for a block of this line height, with the
// block's margin all round; as wide as the area, or as the block if wider.
WallArea stripBelow(const WallArea& area, BlockSize block, double margin) {
    return {area.left, area.bottom, std::max(area.right, area.left + block.width + 2 * margin),
            area.bottom - block.height - 2 * margin};
}

}  // namespace

WallArea titleBlockBox(const TitleBlock& block) {
    std::size_t longest = 0;
    std::size_t count = block.lines.size();
    for (const std::string& line : block.lines) longest = std::max(longest, codePoints(line));
    if (block.equationOfTime) {
        count += block.equationOfTime->lines.size();
        for (const std::string& line : block.equationOfTime->lines) longest = std::max(longest, codePoints(line));
    }
    const BlockSize size = blockSize(count, longest, block.lineHeightCm);
    return {block.topLeft.x, block.topLeft.y, block.topLeft.x + size.width, block.topLeft.y - size.height};
}

TitleBlock placeTitleBlock(std::vector<std::string> lines, const Drawing& drawing, const std::vector<std::string>& reserved) {
    const WallArea& area = drawing.area;
    const std::size_t textLines = lines.size();
    lines.insert(lines.end(), reserved.begin(), reserved.end());
    std::size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, codePoints(line));
    // On a small plate no corner may be free at the usual size: the text
    // shrinks, down to what a print still shows, until one is.
    const double usual = std::clamp(area.height() / titleLinesPerAreaHeight, titleMinimumLineCm, titleMaximumLineCm);
    double lineHeight = usual;
    Placement placed = leastCoveredCorner(drawing, lines.size(), longest, lineHeight);
    while (placed.cover > 0 && lineHeight * titleShrinkStep >= titleSmallestLineCm) {
        lineHeight *= titleShrinkStep;
        placed = leastCoveredCorner(drawing, lines.size(), longest, lineHeight);
    }
    TitleBlock block;
    if (placed.cover > 0) {
        // Still hiding lines or labels: the block leaves the area for a strip
        // of its own below it.
        lineHeight = stripLineHeight(area, longest, usual);
        block.strip = stripBelow(area, blockSize(lines.size(), longest, lineHeight), lineHeight);
        placed.topLeft = {area.left + lineHeight, area.bottom - lineHeight};
    }
    block.lineHeightCm = lineHeight;
    block.topLeft = placed.topLeft;
    const double height = blockSize(lines.size(), longest, lineHeight).height;
    lines.resize(textLines);
    block.lines = std::move(lines);
    block.scaleBarStart = {block.topLeft.x, block.topLeft.y - height + lineHeight};
    block.scaleBarLengthCm = scaleBarCm;
    block.scaleBarNote = tr("10 cm: stampare al 100%, senza adattare alla pagina");
    return block;
}

}  // namespace meridiana
