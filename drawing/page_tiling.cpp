#include "drawing/page_tiling.hpp"

#include "drawing/sheet_content.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/translation.hpp"

namespace meridiana {
namespace {

// A length that fits to within this is taken to fit: a 19 cm drawing on a
// 19 cm frame is one sheet, whatever the last bit of its sum says.
constexpr double fitSlackCm = 1e-9;

// Tiles of size frame, each overlapping the next, that cover length.
double tilesAlong(double length, double frame) {
    if (length <= frame + fitSlackCm) return 1;
    return std::ceil((length - sheetOverlapCm - fitSlackCm) / (frame - sheetOverlapCm));
}

// The length that count tiles of size frame cover together.
double coveredBy(int count, double frame) {
    return count * frame - (count - 1) * sheetOverlapCm;
}

void addAlignmentMarks(PageTile& tile, int rows, int columns) {
    const double inset = sheetOverlapCm / 2;
    const WallArea& w = tile.wall;
    const double xs[] = {w.left + inset, w.right - inset};
    const double ys[] = {w.top - inset, w.bottom + inset};
    const bool leftNeighbour = tile.column > 1, rightNeighbour = tile.column < columns;
    const bool upperNeighbour = tile.row > 1, lowerNeighbour = tile.row < rows;
    // The strip along an edge with a neighbour gets a cross at both its ends;
    // where two strips cross, their crosses are one.
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const bool onVerticalStrip = i == 0 ? leftNeighbour : rightNeighbour;
            const bool onHorizontalStrip = j == 0 ? upperNeighbour : lowerNeighbour;
            if (onVerticalStrip || onHorizontalStrip) tile.alignmentMarks.push_back({xs[i], ys[j]});
        }
    }
}

AssemblyMap assemblyMap(const PageTiling& tiling) {
    AssemblyMap map;
    const PaperRect& f = tiling.drawingFrame;
    map.frame = {f.left, f.top + mapHeadingCm, f.width, f.height - mapHeadingCm};
    map.covered = {tiling.tiles.front().wall.left, tiling.tiles.front().wall.top, tiling.tiles.back().wall.right,
                   tiling.tiles.back().wall.bottom};
    const double scale = std::min(map.frame.width / map.covered.width(), map.frame.height / map.covered.height());
    const double left = map.frame.left + (map.frame.width - map.covered.width() * scale) / 2;
    const double top = map.frame.top;  // what the map leaves free is below it, for the dial's data
    map.view = {{map.covered.left, map.covered.top}, {left, top}, scale};
    return map;
}

// What of a rectangle the other is not over: up to four rectangles.
std::vector<WallArea> without(const WallArea& r, const WallArea& cut) {
    if (cut.left >= r.right || cut.right <= r.left || cut.bottom >= r.top || cut.top <= r.bottom) return {r};
    std::vector<WallArea> parts;
    if (cut.top < r.top) parts.push_back({r.left, r.top, r.right, cut.top});
    if (cut.bottom > r.bottom) parts.push_back({r.left, cut.bottom, r.right, r.bottom});
    const double top = std::min(r.top, cut.top), bottom = std::max(r.bottom, cut.bottom);
    if (cut.left > r.left) parts.push_back({r.left, top, cut.left, bottom});
    if (cut.right < r.right) parts.push_back({cut.right, top, r.right, bottom});
    return parts;
}

}  // namespace

void chooseSheets(PageTiling& tiling, const SheetIndex& drawing, long firstSheet) {
    for (PageTile& tile : tiling.tiles) tile.printed = drawing.meets(tile.wall);
    for (PageTile& tile : tiling.tiles) {
        if (!tile.printed) continue;
        std::vector<WallArea> own{tile.wall};
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const PageTile* n = tiling.tileAt(tile.row + dr, tile.column + dc);
                if (!n || n == &tile || !n->printed) continue;
                std::vector<WallArea> left;
                for (const WallArea& part : own) {
                    for (const WallArea& rest : without(part, n->wall)) left.push_back(rest);
                }
                own = std::move(left);
            }
        }
        tile.printed = std::any_of(own.begin(), own.end(), [&](const WallArea& part) { return drawing.meets(part); });
    }
    long printed = std::count_if(tiling.tiles.begin(), tiling.tiles.end(), [](const PageTile& t) { return t.printed; });
    if (printed == 0) {
        // A drawing with nothing in it still gets its sheet.
        tiling.tiles.front().printed = true;
        printed = 1;
    }
    if (printed < 2) tiling.map.reset();
    long sheet = firstSheet + (tiling.map ? 1 : 0);
    for (PageTile& tile : tiling.tiles) tile.sheet = tile.printed ? sheet++ : 0;
}

PaperSize paperSize(const PaperLayout& layout) {
    PaperSize size;
    switch (layout.paper) {
        case Paper::A4: size = {21.0, 29.7}; break;
        case Paper::A3: size = {29.7, 42.0}; break;
        case Paper::Letter: size = {21.59, 27.94}; break;  // 8.5 × 11 inches
    }
    if (layout.landscape) std::swap(size.width, size.height);
    return size;
}

PageTiling tilePages(const WallArea& area, const PaperLayout& layout) {
    PageTiling tiling;
    tiling.paper = paperSize(layout);
    tiling.drawingFrame = {sheetMarginCm, sheetMarginCm, tiling.paper.width - 2 * sheetMarginCm,
                           tiling.paper.height - 2 * sheetMarginCm - sheetFooterCm};
    const double frameWidth = tiling.drawingFrame.width, frameHeight = tiling.drawingFrame.height;
    const double columns = tilesAlong(area.width(), frameWidth), rows = tilesAlong(area.height(), frameHeight);
    const double sheets = columns * rows + (columns * rows > 1 ? 1 : 0);
    if (!(sheets <= maxSheets)) {
        throw std::runtime_error(trf("il modello richiederebbe più di %s fogli: si dia con --area una parte più piccola della parete, "
                                     "uno gnomone più corto o un foglio più grande (--paper=a3)",
                                     {std::to_string(maxSheets)}));
    }
    tiling.columns = static_cast<int>(columns);
    tiling.rows = static_cast<int>(rows);
    // The tiles' union is centred on the area, so what spills over is shared
    // equally by both sides.
    const double left = area.left - (coveredBy(tiling.columns, frameWidth) - area.width()) / 2;
    const double top = area.top + (coveredBy(tiling.rows, frameHeight) - area.height()) / 2;
    for (int r = 0; r < tiling.rows; ++r) {
        for (int c = 0; c < tiling.columns; ++c) {
            PageTile tile;
            tile.row = r + 1;
            tile.column = c + 1;
            tile.wall.left = left + c * (frameWidth - sheetOverlapCm);
            tile.wall.right = tile.wall.left + frameWidth;
            tile.wall.top = top - r * (frameHeight - sheetOverlapCm);
            tile.wall.bottom = tile.wall.top - frameHeight;
            addAlignmentMarks(tile, tiling.rows, tiling.columns);
            tiling.tiles.push_back(tile);
        }
    }
    if (tiling.tiles.size() > 1) tiling.map = assemblyMap(tiling);
    return tiling;
}

}  // namespace meridiana
