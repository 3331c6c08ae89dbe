// The free form and the picture "####.##", and how printNumber and
// printUsing lay them on the screen.
#include "console/number_format.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "console/text_screen.hpp"
#include "support/screen_rows.hpp"

namespace meridiana {
namespace {

using testing::cellsOf;

struct FormatCase {
    float value;
    const char* text;
};

TEST(NumberFormat, FreeForm) {
    const FormatCase cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {6.0f, " 6"},
        {18.0f, " 18"},
        {-1.0f, "-1"},
        {45.5f, " 45.5"},
        {-7.25f, "-7.25"},
        {0.25f, " .25"},
        {-0.5f, "-.5"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {3.141593f, " 3.141593"},
        {1234567.0f, " 1234567"},
        {1234566.5f, " 1234567"},  // the eighth digit 5 rounds up
        {12345678.0f, " 1.234568E+07"},
        {10000000.0f, " 1E+07"},
        {0.00001f, " .00001"},
        {0.0000001f, " .0000001"},
        {0.00000015f, " 1.5E-07"},
        {0.01234567f, " 1.234567E-02"},
        {-1e-20f, "-1E-20"},
        {999.995f, " 999.995"},
        {0.1234567f, " .1234567"},
        {9999999.5f, " 1E+07"},  // carry out of the first digit
        {std::bit_cast<float>(0x7F7FFFFFu), " 3.402823E+38"},
        {std::bit_cast<float>(0x00000001u), " 1.401298E-45"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatFree(c.value), c.text) << "value " << c.value;
}

TEST(NumberFormat, FixedForm) {
    const FormatCase cases[] = {
        {0.0f, "   0.00"},
        {-0.0f, "   0.00"},
        {0.25f, "   0.25"},
        {-0.25f, "  -0.25"},
        {0.125f, "   0.13"},  // exactly half: up, not to even
        {-0.125f, "  -0.13"},
        {-0.001f, "  -0.00"},
        {2.675f, "   2.67"},  // the single lies below 2.675
        {12.5f, "  12.50"},
        {-12.5f, " -12.50"},
        {123.45f, " 123.45"},
        {-123.45f, "-123.45"},
        {-999.0f, "-999.00"},
        {1234.5f, "1234.50"},
        {-1234.5f, "%-1234.50"},
        {9999.995f, "%10000.00"},  // the single lies above 9999.995
        {12345.6f, "%12345.60"},
        {12345678.0f, "%12345678.00"},
        {100000000.0f, "% 100.00E+06"},
        {123456789.0f, "% 123.46E+06"},
        {-123456789.0f, "%-123.46E+06"},
        {999.995f, " 999.99"},  // the free form shows 999.995
        {0.006f, "   0.01"},
        {0.004f, "   0.00"},
        {0.0004f, "   0.00"},
        {9999.99f, "9999.99"},
        {-12345678.0f, "%-123.46E+05"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatFixed(c.value), c.text) << "value " << c.value;
}

// " 45.5" and its blank take six columns: from column 75 they end in 80,
// from column 76 they go to the next row.
TEST(NumberFormat, PrintNumberFitsTheItemWithItsBlank) {
    TextScreen stays;
    stays.locate(3, 75);
    printNumber(stays, 45.5f, true);
    EXPECT_EQ(cellsOf(stays, 3, 75, 80), " 45.5 ");

    TextScreen moves;
    moves.locate(3, 76);
    printNumber(moves, 45.5f, true);
    EXPECT_EQ(cellsOf(moves, 3, 76, 80), "     ");
    EXPECT_EQ(cellsOf(moves, 4, 1, 6), " 45.5 ");
    EXPECT_EQ(moves.cursorRow(), 4);
    EXPECT_EQ(moves.cursorColumn(), 7);
}

TEST(NumberFormat, PrintNumberEndsTheLineUnlessStaying) {
    TextScreen screen;
    screen.locate(5, 10);
    printNumber(screen, 6.0f, false);
    EXPECT_EQ(cellsOf(screen, 5, 10, 12), " 6 ");
    EXPECT_EQ(screen.cursorRow(), 6);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

// A field never moves as a whole: what passes column 80 goes on in column 1.
TEST(NumberFormat, PrintUsingWritesThroughTheRowEnd) {
    TextScreen screen;
    screen.locate(3, 77);
    printUsing(screen, 123.45f, true);
    EXPECT_EQ(cellsOf(screen, 3, 77, 80), " 123");
    EXPECT_EQ(cellsOf(screen, 4, 1, 3), ".45");
    EXPECT_EQ(screen.cursorColumn(), 4);

    printUsing(screen, -1.0f, false);
    EXPECT_EQ(cellsOf(screen, 4, 4, 10), "  -1.00");
    EXPECT_EQ(screen.cursorRow(), 5);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

}  // namespace
}  // namespace meridiana
