#include "drawing/title_on_sheet.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "drawing/template_style.hpp"
#include "drawing/title_block.hpp"
#include "format/text_width.hpp"

namespace meridiana {

namespace {

// Room kept between the block and the edge of the sheet's own part.
constexpr double clearanceCm = 0.3;
// Each try sets the text this much smaller.
constexpr double shrinkStep = 0.95;

// The part of a tile no neighbour shows, less a clearance.
WallArea ownPart(const PageTiling& tiling, const PageTile& t) {
    const auto inset = [&](int dr, int dc) {
        return (tiling.tileAt(t.row + dr, t.column + dc) ? sheetOverlapCm : 0) + clearanceCm;
    };
    return {t.wall.left + inset(0, -1), t.wall.top - inset(-1, 0), t.wall.right - inset(0, 1),
            t.wall.bottom + inset(1, 0)};
}

WallArea common(const WallArea& a, const WallArea& b) {
    return {std::max(a.left, b.left), std::min(a.top, b.top), std::min(a.right, b.right), std::max(a.bottom, b.bottom)};
}

double surface(const WallArea& a) { return std::max(0.0, a.width()) * std::max(0.0, a.height()); }

// The equation of time's table and graph set at line height h1 instead of
// the block's, below the lines up to firstLine, its heading and last line
// wrapped to characters: every point moved and scaled about the table's top
// left corner.
EquationOfTimeTable rescaled(const TitleBlock& from, WallPoint topLeft, double h1, std::size_t firstLine,
                             std::size_t characters) {
    const EquationOfTimeTable& e = *from.equationOfTime;
    const double h0 = from.lineHeightCm, k = h1 / h0;
    EquationOfTimeTable out = e;
    out.firstLine = firstLine;
    out.lines = wrappedLines({e.lines.front()}, characters);
    const std::size_t heading = out.lines.size();
    for (std::size_t i = 1; i + 1 < e.lines.size(); ++i) out.lines.push_back(e.lines[i]);
    for (std::string& line : wrappedLines({e.lines.back()}, characters)) out.lines.push_back(std::move(line));
    const double oldTop = from.topLeft.y - static_cast<double>(e.firstLine + 1) * h0;
    const double newTop = topLeft.y - static_cast<double>(firstLine + heading) * h1;
    const auto move = [&](WallPoint p) {
        return WallPoint{topLeft.x + (p.x - from.topLeft.x) * k, newTop + (p.y - oldTop) * k};
    };
    out.textHeightCm = e.textHeightCm * k;
    for (Label& cell : out.cells) {
        cell.at = move(cell.at);
        cell.heightCm *= k;
    }
    for (WallPoint& p : out.curve) p = move(p);
    for (auto& axis : out.axes) {
        for (WallPoint& p : axis) p = move(p);
    }
    return out;
}

// How far right of the block's left edge its table and graph reach, in line
// heights of the block.
double tableWidthInLines(const TitleBlock& block) {
    if (!block.equationOfTime) return 0;
    double right = block.topLeft.x;
    for (const Label& cell : block.equationOfTime->cells) right = std::max(right, cell.at.x + cell.heightCm);
    for (const WallPoint& p : block.equationOfTime->curve) right = std::max(right, p.x);
    return (right - block.topLeft.x) / block.lineHeightCm;
}

// The block's lines set in room at the largest line height that fits, from
// the block's own down to the smallest text; none if even that does not.
std::optional<TitleBlock> fitted(const TitleBlock& block, const WallArea& room) {
    if (room.width() < block.scaleBarLengthCm) return std::nullopt;
    const double tableLines = tableWidthInLines(block);
    for (double h = block.lineHeightCm; style::titleTextShare * h >= smallestPrintedTextCm - 1e-12; h *= shrinkStep) {
        const double characterCm = runningTextCharacterShare * h;
        const auto characters = static_cast<std::size_t>(std::floor(room.width() / characterCm));
        if (static_cast<double>(codePoints(block.scaleBarNote)) * characterCm > room.width()) continue;
        if (tableLines * h > room.width()) continue;
        TitleBlock out = block;
        out.topLeft = {room.left, room.top};
        out.lineHeightCm = h;
        out.lines = wrappedLines(block.lines, characters);
        std::size_t count = out.lines.size();
        if (block.equationOfTime) {
            out.equationOfTime = rescaled(block, out.topLeft, h, out.lines.size(), characters);
            count += out.equationOfTime->lines.size();
        }
        const double height = static_cast<double>(count + style::titleScaleBarLines) * h;
        if (height > room.height()) continue;
        out.scaleBarStart = {room.left, room.top - height + h};
        return out;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> wrappedLines(const std::vector<std::string>& lines, std::size_t characters) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        if (codePoints(line) <= characters) {
            out.push_back(line);
            continue;
        }
        std::istringstream words(line);
        std::string word, current;
        while (words >> word) {
            const std::string longer = current.empty() ? word : current + " " + word;
            if (!current.empty() && codePoints(longer) > characters) {
                out.push_back(current);
                current = word;
            } else {
                current = longer;
            }
        }
        if (!current.empty()) out.push_back(current);
    }
    return out;
}

TitleBlock titleBlockOnOneSheet(const TitleBlock& block, const PageTiling& tiling) {
    if (tiling.tiles.size() == 1 || block.lines.empty()) return block;
    const WallArea box = titleBlockBox(block);
    const PageTile* best = nullptr;
    double bestSurface = -1;
    for (const PageTile& t : tiling.tiles) {
        const double s = surface(common(box, ownPart(tiling, t)));
        if (s > bestSurface) bestSurface = s, best = &t;
    }
    // Where the block lies on the wall, shrunk to that sheet; else, set
    // smaller on the sheet's whole own part from its top left.
    if (auto inPlace = fitted(block, common(box, ownPart(tiling, *best)))) return *inPlace;
    if (auto onSheet = fitted(block, ownPart(tiling, *best))) return *onSheet;
    return block;
}

}  // namespace meridiana
