/*
 * Turns a single into text and writes it at the screen's cursor, ending the line unless told to
 * stay.
 */
#include "console/number_format.hpp"

namespace meridiana {

void printNumber(TextScreen& screen, float value, bool stayOnLine) {
    const std::string item = formatFree(value) + " ";
    // The blank counts too: a four-character number at column 77 needs 5 cells, finds 4 and moves
    // down.
    screen.fitItem(static_cast<int>(item.size()));
    screen.writeChars(item);
    if (!stayOnLine) screen.newLine();
}

void printUsing(TextScreen& screen, float value, bool stayOnLine) {
    screen.writeChars(formatFixed(value));
    if (!stayOnLine) screen.newLine();
}

}  // namespace meridiana
