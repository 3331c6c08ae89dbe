#pragma once
// The template as one SVG document at true scale. Its width and height are
// the area's in millimetres; user units are wall millimetres from the
// gnomon's foot with y downward (a wall point X, Y in cm is at x = 10 X,
// y = -10 Y) and the viewBox frames the area, so the numbers in the file are
// the wall's: there is no transform anywhere. The parts are named groups
// (hour-lines, date-lines, gnomon-foot, radial-point, substyle, labels,
// title-block) and each curve is one path with the curve's name as its id.
#include <string>

#include "drawing/drawing.hpp"

namespace meridiana {

std::string templateSvg(const Drawing& drawing);

// The gnomon sheet (drawing/gnomon_sheet.hpp) alone, in the same units and
// frame: groups gnomon-outline, gnomon-fold, gnomon-foot, radial-point,
// nodus and gnomon-labels.
std::string gnomonSheetSvg(const Drawing& sheet);

// The shadow board (drawing/shadow_board.hpp), in the same units with the
// nail as origin: groups grid (paths grid-1mm and grid-10mm), plumb-line,
// nail, thread-marks, labels, title-block and upright-scale-bar.
std::string shadowBoardSvg(const Drawing& board);

}  // namespace meridiana
