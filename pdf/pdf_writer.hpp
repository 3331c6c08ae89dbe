#pragma once
// The template as a PDF document (cairo): true scale, tiled on the chosen
// paper, with an assembly map first when it needs more than one sheet.
#include <string>

#include "drawing/drawing.hpp"
#include "drawing/paper.hpp"

namespace meridiana {

// The whole PDF file as bytes, so that it is written to disk whole or not at
// all. Throws std::runtime_error naming cairo's reason when cairo fails.
// A gnomon sheet, where given, follows the dial's sheets at true scale and
// is named on the assembly map.
std::string templatePdf(const Drawing& drawing, const PaperLayout& layout, const Drawing* gnomonSheet = nullptr);

}  // namespace meridiana
