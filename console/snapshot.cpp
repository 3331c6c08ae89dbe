/*
 * Reads the screen's cells row by row into UTF-8 lines, trimming from the right and then from the
 * bottom.
 */
#include "console/snapshot.hpp"

#include <vector>

#include "core/cp437.hpp"

namespace meridiana {

std::string textSnapshot(const TextScreen& screen) {
    const int lastRow = screen.keyLabelsOn() ? TextScreen::rows : TextScreen::windowRows;
    std::vector<std::string> lines;
    for (int row = 1; row <= lastRow; ++row) {
        std::string line;
        // A row of blanks or zero codes ends at width 0 and gives an empty line, which survives
        // only above a row with text.
        int width = TextScreen::columns;
        while (width > 0 && (screen.cell(row, width) == ' ' || screen.cell(row, width) == 0)) --width;
        for (int column = 1; column <= width; ++column) line += cp437ToUtf8(screen.cell(row, column));
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

}  // namespace meridiana
