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

// The block's lines set in room at the largest line height that fits, from
// the block's own down to the smallest text; none if even that does not.
std::optional<TitleBlock> fitted(const TitleBlock& block, const WallArea& room) {
    if (room.width() < block.scaleBarLengthCm) return std::nullopt;
    for (double h = block.lineHeightCm; style::titleTextShare * h >= smallestPrintedTextCm - 1e-12; h *= shrinkStep) {
        const double characterCm = runningTextCharacterShare * h;
        const auto characters = static_cast<std::size_t>(std::floor(room.width() / characterCm));
        if (static_cast<double>(codePoints(block.scaleBarNote)) * characterCm > room.width()) continue;
        std::vector<std::string> lines = wrappedLines(block.lines, characters);
        const double height = static_cast<double>(lines.size() + style::titleScaleBarLines) * h;
        if (height > room.height()) continue;
        TitleBlock out = block;
        out.topLeft = {room.left, room.top};
        out.lineHeightCm = h;
        out.lines = std::move(lines);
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
