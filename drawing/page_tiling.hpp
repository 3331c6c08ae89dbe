#pragma once
// How a template is cut into printed sheets: which part of the wall each sheet
// shows at true scale (1 cm on paper is 1 cm on the wall), how neighbouring
// sheets overlap, and where the assembly map puts the whole dial.
//
// Units: centimetres everywhere. Wall points in the drawing's frame (origin at
// the gnomon's foot, X right facing the wall, Y up); paper points from the
// sheet's top-left corner, x right, y down, as a printer's page is laid out.
#include <algorithm>
#include <optional>
#include <vector>

#include "drawing/drawing.hpp"
#include "drawing/paper.hpp"

namespace meridiana {

// Blank paper round every sheet, that no printer leaves unprinted.
constexpr double sheetMarginCm = 1.0;
// The band at the foot of every sheet's printable area: the sheet's name and
// the 10 cm scale bar. The drawing never enters it.
constexpr double sheetFooterCm = 1.5;
// The band at the top of the assembly map: its heading and how to assemble.
constexpr double mapHeadingCm = 2.0;
// The strip of wall that two neighbouring sheets both show, to lay one on the
// other.
constexpr double sheetOverlapCm = 1.0;
// Beyond this many sheets a print is no way to take a dial to the wall.
constexpr long maxSheets = 2000;

struct PaperSize {
    double width = 0;   // cm
    double height = 0;  // cm
};

// The sheet's size, turned when landscape.
PaperSize paperSize(const PaperLayout& layout);

struct PaperPoint {
    double x = 0;  // cm right of the sheet's left edge
    double y = 0;  // cm below the sheet's top edge
};

struct PaperRect {
    double left = 0, top = 0, width = 0, height = 0;  // cm on the sheet
};

// How wall centimetres land on a sheet: the wall point wallTopLeft goes to
// paperTopLeft and distances are multiplied by scale (1 on a tile).
struct SheetView {
    WallPoint wallTopLeft;
    PaperPoint paperTopLeft;
    double scale = 1;
    PaperPoint toPaper(WallPoint p) const {
        return {paperTopLeft.x + (p.x - wallTopLeft.x) * scale, paperTopLeft.y + (wallTopLeft.y - p.y) * scale};
    }
};

// One printed piece of the wall.
struct PageTile {
    int row = 1, column = 1;  // from 1: rows from the top, columns from the left
    WallArea wall;            // the wall it shows, the size of the drawing frame
    // Centres of the alignment crosses: in the middle of each overlap strip,
    // half an overlap in from the sheet's edge, so the neighbour that shares
    // the strip carries the very same crosses.
    std::vector<WallPoint> alignmentMarks;
    // Whether the sheet is printed: it holds part of the drawing that no
    // other printed sheet shows (chooseSheets); and its number in the
    // document, the map being 1, or 0 when it is not printed.
    bool printed = true;
    long sheet = 0;
};

// The first page of a template that needs several sheets: the tiles' union
// scaled to fit below the heading, centred across and at the frame's top.
struct AssemblyMap {
    PaperRect frame;  // where the map may draw
    SheetView view;   // wall to map
    WallArea covered; // the union of the tiles, drawn as the grid of sheets
};

struct PageTiling {
    PaperSize paper;
    PaperRect drawingFrame;  // the same on every tile sheet
    int rows = 1, columns = 1;
    std::vector<PageTile> tiles;     // row by row, each row left to right
    std::optional<AssemblyMap> map;  // only when there is more than one tile
    SheetView tileView(const PageTile& tile) const {
        return {{tile.wall.left, tile.wall.top}, {drawingFrame.left, drawingFrame.top}, 1};
    }
    // Sheets in the document: the map, if any, then the printed tiles.
    long sheetCount() const {
        return std::count_if(tiles.begin(), tiles.end(), [](const PageTile& t) { return t.printed; }) + (map ? 1 : 0);
    }
    // The tile at a place of the grid, or none beyond its edges.
    const PageTile* tileAt(int row, int column) const {
        if (row < 1 || row > rows || column < 1 || column > columns) return nullptr;
        return &tiles[static_cast<std::size_t>((row - 1) * columns + (column - 1))];
    }
};

// The sheets that cover area at true scale, centred on it. An area that fits
// the drawing frame is one tile and no map. Throws std::runtime_error when it
// would take more than maxSheets sheets.
PageTiling tilePages(const WallArea& area, const PaperLayout& layout);

class SheetIndex;

// Leaves out the tiles worth no paper: those that nothing of the drawing
// meets, and those whose drawing lies only where printed neighbours show it
// too (in the overlaps), taken in order. Numbers the printed tiles from
// firstSheet on, row by row, and keeps the map only for two or more.
void chooseSheets(PageTiling& tiling, const SheetIndex& drawing, long firstSheet);

}  // namespace meridiana
