#pragma once
// The title block as a printed template carries it: whole on one sheet, so
// that no line of it is split between two. On the wall it may be wider than
// a sheet; on paper it keeps its place, and its text is set smaller and its
// lines wrapped until it fits the part of the sheet it lies on, the text
// never below 2.5 mm.
//
// Units: wall centimetres.
#include "drawing/drawing.hpp"
#include "drawing/page_tiling.hpp"

namespace meridiana {

// The smallest text height a printed title block takes.
inline constexpr double smallestPrintedTextCm = 0.25;

// The block laid out on the sheet that holds most of it, inside that
// sheet's own part (clear of its overlaps with neighbours); the block as it
// is when the tiling is one sheet or has no lines.
TitleBlock titleBlockOnOneSheet(const TitleBlock& block, const PageTiling& tiling);

// The lines broken at spaces so that none is longer than characters (a word
// longer than that stands on a line of its own).
std::vector<std::string> wrappedLines(const std::vector<std::string>& lines, std::size_t characters);

}  // namespace meridiana
