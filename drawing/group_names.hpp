#pragma once
// One name for each kind of thing a drawing holds: the SVG group that holds
// it and, in capitals with '_' for '-', the DXF layer it lies on. A writer
// takes every name from here, so a kind added to the model gets its group
// and its layer alike.
#include <string>
#include <string_view>

#include "drawing/drawing.hpp"

namespace meridiana {

const char* groupOf(LineKind kind);
const char* groupOf(MarkKind kind);
const char* groupOf(LabelKind kind);
inline constexpr const char* titleBlockGroup = "title-block";
inline constexpr const char* scaleBarGroup = "scale-bar";
inline constexpr const char* equationOfTimeGroup = "equation-of-time";

// "hour-lines" → "HOUR_LINES".
std::string layerOf(std::string_view group);

}  // namespace meridiana
