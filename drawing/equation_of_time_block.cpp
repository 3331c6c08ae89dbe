/*
 * Lays out the correction table and the year's graph as label cells, curve points and axis
 * segments, placed from the block's top left corner and line height. equationOfTimeLines reserves
 * the height with empty lines and layOutEquationOfTime fills that same space, so both must count
 * the same rows.
 */
#include "drawing/equation_of_time_block.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/translation.hpp"
#include "drawing/template_style.hpp"

namespace meridiana {

namespace {

// N_ marks the names for translation; tr looks them up during layout.
constexpr std::array<const char*, 12> months = {N_("gen"), N_("feb"), N_("mar"), N_("apr"), N_("mag"), N_("giu"),
                                                N_("lug"), N_("ago"), N_("set"), N_("ott"), N_("nov"), N_("dic")};
// The rows the table takes (the months, then the 1st, 11th and 21st) and
// the graph below it, in the block's lines.
constexpr std::size_t tableRows = 4, graphRows = 4;
// A column's width in line heights: room for "+14" and a gap.
constexpr double columnLines = 2.6;
// The graph's vertical reach: ±graphMinutes over half its height.
constexpr double graphMinutes = 20;

}  // namespace

std::vector<std::string> equationOfTimeLines(int year) {
    std::vector<std::string> lines{
        trf("Equazione del tempo %s: minuti da aggiungere alla lettura della meridiana per l'ora del fuso (se negativi, togliere)",
            {std::to_string(year)})};
    // Eight empty lines, so the list has ten: the rule, four table rows, four graph rows, the
    // note.
    lines.insert(lines.end(), tableRows + graphRows, "");
    lines.push_back(tr("Con l'ora legale si aggiunge un'ora in più."));
    return lines;
}

EquationOfTimeTable layOutEquationOfTime(const TitleBlock& block, std::size_t firstLine, int year,
                                         const std::vector<ClockCorrection>& table,
                                         const std::vector<ClockCorrection>& days) {
    EquationOfTimeTable t;
    t.firstLine = firstLine;
    t.lines = equationOfTimeLines(year);
    // t.firstLine keeps the rule's own index; from here on firstLine is the table's heading row.
    firstLine += 1;  // the table below the rule
    const double h = block.lineHeightCm;
    t.textHeightCm = style::titleTextShare * h;
    const double column = columnLines * h;
    const auto rowCentre = [&](std::size_t row) { return block.topLeft.y - (static_cast<double>(firstLine + row) + 0.5) * h; };
    const auto columnCentre = [&](std::size_t c) { return block.topLeft.x + (static_cast<double>(c) + 0.5) * column; };
    const auto cell = [&](std::size_t row, std::size_t c, std::string text, const std::string& of) {
        t.cells.push_back({LabelKind::Mark, {columnCentre(c), rowCentre(row)}, std::move(text), t.textHeightCm, of});
    };
    cell(0, 0, tr("giorno"), "equation-of-time");
    for (std::size_t m = 0; m < months.size(); ++m) cell(0, m + 1, tr(months[m]), "equation-of-time");
    for (const ClockCorrection& c : table) {
        // Row 0 holds the month names. A day other than 1 or 11 falls in row 3, so the table may
        // hold just one such day a month.
        const std::size_t row = c.date.day == 1 ? 1 : c.date.day == 11 ? 2 : 3;
        // The day numbers are written once, from January's entries; column 0 is theirs, which lets
        // the month number serve as the column index.
        if (c.date.month == 1) cell(row, 0, std::to_string(c.date.day), "equation-of-time");
        cell(row, static_cast<std::size_t>(c.date.month), signedMinutes(c.minutes), "equation-of-time");
    }
    // The graph under the months' columns: the year left to right, the zero
    // line across, a tick at each month's start.
    const double left = columnCentre(1) - column / 2, right = columnCentre(12) + column / 2;
    const double zero = block.topLeft.y - (static_cast<double>(firstLine + tableRows) + graphRows / 2.0) * h;
    // Of the two lines above zero, 0.3 stays free: 1.7 h for 20 minutes is 0.085 h a minute, so
    // +14 rises 1.19 h.
    const double perMinute = (graphRows / 2.0 - 0.3) * h / graphMinutes;
    const double count = static_cast<double>(days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        const double minutes = std::clamp(static_cast<double>(days[i].minutes), -graphMinutes, graphMinutes);
        // Each day sits in the middle of its share of the width. With no days the loop is skipped,
        // so count is never a zero divisor.
        t.curve.push_back({left + (right - left) * (static_cast<double>(i) + 0.5) / count, zero + minutes * perMinute});
    }
    t.axes.push_back({{left, zero}, {right, zero}});
    // Inclusive, for a thirteenth tick that closes the last column at right.
    for (std::size_t m = 0; m <= months.size(); ++m) {
        const double x = left + column * static_cast<double>(m);
        t.axes.push_back({{x, zero - 0.3 * h}, {x, zero + 0.3 * h}});
    }
    const double tenMinutes = 10 * perMinute;
    t.axes.push_back({{left - 0.3 * h, zero + tenMinutes}, {left, zero + tenMinutes}});
    t.axes.push_back({{left - 0.3 * h, zero - tenMinutes}, {left, zero - tenMinutes}});
    for (const double sign : {1.0, -1.0}) {
        t.cells.push_back({LabelKind::Mark, {columnCentre(0), zero + sign * tenMinutes}, sign > 0 ? "+10" : "-10",
                           t.textHeightCm, "equation-of-time-scale"});
    }
    return t;
}

}  // namespace meridiana
