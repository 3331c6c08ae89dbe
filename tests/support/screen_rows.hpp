#pragma once
// The characters of a text screen's rows, for tests that look at a few rows
// rather than a whole snapshot. Cells are taken as they are: code page 437
// codes, one char each.
#include <string>
#include <vector>

#include "console/text_screen.hpp"

namespace meridiana::testing {

// Columns from to to of a row, blanks kept.
inline std::string cellsOf(const TextScreen& screen, int row, int from, int to) {
    std::string text;
    for (int column = from; column <= to; ++column) text += static_cast<char>(screen.cell(row, column));
    return text;
}

// A whole row without its trailing blanks.
inline std::string rowText(const TextScreen& screen, int row) {
    std::string text = cellsOf(screen, row, 1, TextScreen::columns);
    return text.erase(text.find_last_not_of(' ') + 1);
}

// Rows first to last, each as rowText gives it.
inline std::vector<std::string> rowsText(const TextScreen& screen, int first, int last) {
    std::vector<std::string> out;
    for (int row = first; row <= last; ++row) out.push_back(rowText(screen, row));
    return out;
}

}  // namespace meridiana::testing
