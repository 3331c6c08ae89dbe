#pragma once
// The board on which a nail's shadow is read, to measure the wall's azimuth:
// one sheet at true scale with the nail's place (a cross), the plumb line
// through it with the rings a thread hangs from and passes over, a
// millimetre grid to the left, the right and below the nail (heavier every
// 10 mm, its figures in mm), two 10 cm bars, one across and one upright, and
// the steps of the method; and, when the grid reaches less than a nail's
// length from the nail, a line that says what to do.
//
// Frame: the drawing's, with the nail's foot as origin (cm, X right facing
// the wall, Y up); DESTRA is read along X and BASSO down Y, in mm.
#include "drawing/drawing.hpp"
#include "drawing/paper.hpp"

namespace meridiana {

// The millimetre grid: half its width (each side of the nail) and its depth
// below the nail, whole centimetres that fit the paper's drawing frame.
struct BoardGrid {
    int halfWidthCm = 0;
    int depthCm = 0;
};

// Where the two 10 cm bars are: on the board itself (an SVG, the drawing
// alone), or in the margins of the sheet it is printed on (a PDF, whose every
// sheet has its pair), when the board draws none and its grid goes deeper.
enum class BoardBars { OnBoard, InSheetMargins };

BoardGrid boardGridFor(const PaperLayout& layout, BoardBars bars);

// The board for a nail of nailMm out of the board, on one sheet of layout's
// paper: its area is the sheet's drawing frame.
Drawing shadowBoard(float nailMm, const PaperLayout& layout, BoardBars bars);

}  // namespace meridiana
