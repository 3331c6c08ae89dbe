#pragma once
// The second number of each whole-hour line for summer time (the hour plus
// one), near the line's summer end: the end of higher declination in the
// North (toward the June solstice curve), of lower declination in the South;
// on an analemma, the drawn point nearest the summer solstice's. Its own
// kind (LabelKind::SummerHour: the SVG group summer-labels, ids
// summer-label-hour-12), so that the writers give it a style of its own.
#include <cstddef>
#include <optional>
#include <string>

#include "drawing/drawing.hpp"

namespace meridiana {

// The hour after clockTime as its line's summer number: "13" for 12, "0" for 23.
std::string summerHourText(float clockTime);

// The number of the line drawn as d.lines[firstPiece, endPiece), whose
// points run in order of rising declination, placed once every line is
// drawn so that it keeps clear of them all. summerSolstice: on an analemma, its
// shadow point on the summer solstice's day; absent on a straight line,
// whose end is taken. north: a site on or north of the equator. Nothing
// where no piece was drawn.
void labelSummerHour(Drawing& d, std::size_t firstPiece, std::size_t endPiece, float clockTime,
                     std::optional<WallPoint> summerSolstice, bool north);

}  // namespace meridiana
