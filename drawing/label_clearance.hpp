#pragma once
// Labels off the lines: a label whose box crosses a drawn line, a mark or a
// label placed before it is moved to the nearest free place around what it
// names (the ends and the course of its curve, or its mark); where none is
// free close by, farther out with a short leader line from its object to
// the label. Labels already clear stay where they were put.
//
// Units: wall centimetres, in the drawing's frame; a box is the label's text
// by the one width estimate, with a clearance round it.
#include "drawing/drawing.hpp"

namespace meridiana {

// Runs over d.labels in order, against d.lines (less the construction
// lines, which labels may cover) and d.marks, within d.area.
void clearLabels(Drawing& d);

// The box a label must keep free: its text's box and the clearance.
WallArea clearanceBox(const Label& label);

// Whether the label, where it stands, keeps its box inside d.area and clear
// of d.lines (less the construction lines), d.marks and every label in
// d.labels: the rule clearLabels holds the dial's labels to, for the labels
// placed by rules of their own before it runs.
bool labelIsFree(const Drawing& d, const Label& label);

}  // namespace meridiana
