#pragma once
// The equation of time on a plain dial's template: the correction to add to
// the dial's reading for the zone's clock time on the 1st, 11th and 21st of
// each month, in whole minutes with their sign, and a small graph of the
// year, set inside the title block. Its lines join the block's before it is
// placed, so that it is placed with them; its cells are laid out after.
#include <string>
#include <vector>

#include "drawing/drawing.hpp"
#include "drawing/equation_of_time.hpp"

namespace meridiana {

// The lines the table takes in the block: the rule in words, room for the
// table and the graph, the note on summer time.
std::vector<std::string> equationOfTimeLines(int year);

// The table laid out in the placed block from its line firstLine on (the
// lines of equationOfTimeLines), from the table's days (tableCorrections)
// and every day of the year (yearCorrections).
EquationOfTimeTable layOutEquationOfTime(const TitleBlock& block, std::size_t firstLine, int year,
                                         const std::vector<ClockCorrection>& table,
                                         const std::vector<ClockCorrection>& days);

}  // namespace meridiana
