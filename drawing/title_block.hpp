#pragma once
// The title block of a template: the entered values, the results screen's
// oblique gnomon and radial point, the dial's angles, and a scale bar to
// check the print.
#include <string>
#include <vector>

#include "drawing/dial_angles.hpp"
#include "drawing/drawing.hpp"
#include "drawing/template_options.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

// The lines of the title block, top to bottom (UTF-8).
std::vector<std::string> titleLines(const DialState& s, const DialAngles& angles, const TemplateOptions& options);

// The line naming the parts of the dial the area leaves out (Drawing::leftOut):
// "fuori dall'area: punto radiale; linea delle 13".
std::string leftOutLine(const std::vector<std::string>& parts);

// The block with these lines, put in the corner of the drawing's area where
// it hides the least of the drawing's lines and labels; lineHeightCm from
// the area's size. Where every corner hides some even at the smallest text,
// the block goes to a strip below the area (its strip). The scale bar and
// its note take the block's last two lines.
// reserved: lines of room below the text lines, above the bar, sized as
// these texts, for what the block holds besides its lines (the equation of
// time's table); they are not the block's lines.
TitleBlock placeTitleBlock(std::vector<std::string> lines, const Drawing& drawing,
                           const std::vector<std::string>& reserved = {});

// The wall the block takes: its lines at their estimated width, or the bar
// if longer, and below them the bar and its note.
WallArea titleBlockBox(const TitleBlock& block);

}  // namespace meridiana
