/*
 * Checks the wrapping of one 50-character notice at widths from ample down to zero, comparing the
 * complete list of lines each time.
 */
#include "terminal/terminal_screen.hpp"

#include <gtest/gtest.h>

namespace meridiana {
namespace {

TEST(TerminalNotice, WrapsBetweenWords) {
    constexpr const char* notice = "Finestra troppo piccola: servono 80 x 25 caratteri";
    const struct {
        int width;
        // The space at a break belongs to neither line, and a cut word's remainder shares its line
        // with what follows: at width 6, "o 80 x" fills it exactly.
        std::vector<std::string> lines;
    } cases[] = {
        {80, {notice}},
        {50, {notice}},  // its length
        {49, {"Finestra troppo piccola: servono 80 x 25", "caratteri"}},
        {24, {"Finestra troppo piccola:", "servono 80 x 25", "caratteri"}},
        {10, {"Finestra", "troppo", "piccola:", "servono 80", "x 25", "caratteri"}},
        {6, {"Finest", "ra", "troppo", "piccol", "a:", "servon", "o 80 x", "25", "caratt", "eri"}},  // words cut only when longer than a line
        {0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(wrapBetweenWords(notice, c.width), c.lines) << c.width;
}

}  // namespace
}  // namespace meridiana
