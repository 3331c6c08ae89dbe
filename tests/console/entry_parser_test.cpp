#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "console/number_entry.hpp"

namespace meridiana {
namespace {

constexpr const char* overflow = "Overflow";
constexpr const char* mismatch = "Mancata corrispondenza dei tipi";

std::uint32_t bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST(ParseEntry, Accepted) {
    struct Case {
        std::string text;
        std::uint32_t expected;  // the single's bit pattern
    };
    const Case cases[] = {
        {"  45.5  ", bits(45.5f)},
        {"4 5", bits(45.0f)},
        {"1 2", bits(12.0f)},
        {"1 000", bits(1000.0f)},
        {"- 5", bits(-5.0f)},
        {"+7", bits(7.0f)},
        {"1e3", bits(1000.0f)},
        {"1E3", bits(1000.0f)},
        {"1D2", bits(100.0f)},
        {"1d2", bits(100.0f)},
        {"2.5e-1", bits(0.25f)},
        {"1 e - 2", bits(0.01f)},
        {"1e", bits(1.0f)},
        {"", bits(0.0f)},
        {"     ", bits(0.0f)},
        {"e", bits(0.0f)},
        {"E5", bits(0.0f)},
        {"-", bits(0.0f)},
        {".", bits(0.0f)},
        {"-0", bits(0.0f)},  // no negative zero
        {"45%", bits(45.0f)},
        {"-32768%", bits(-32768.0f)},
        {"32767 %", bits(32767.0f)},
        {"2147483647&", bits(2147483648.0f)},
        {"45.5!", bits(45.5f)},
        {"45.5#  ", bits(45.5f)},
        {"-0.5", bits(-0.5f)},
        {".5", bits(0.5f)},
        {"0.1", bits(0.1f)},
        {"000123.4500", bits(123.45f)},
        // Just above the midpoint of 1 and the next single, but its nearest
        // double is that midpoint, whose tie goes to the even 1: the entry
        // rounds twice, through double, where strtof would give 0x3F800001.
        {"1.00000005960464478", 0x3F800000u},
        {"1.000000059604645", 0x3F800001u},
        {"&H1F", bits(31.0f)},
        {"&h1f", bits(31.0f)},
        {"&HFFFF", bits(-1.0f)},
        {"&H8000", bits(-32768.0f)},
        {"&H7FFF", bits(32767.0f)},
        {"&H10000", bits(65536.0f)},
        {"&HFFFFFFFF", bits(-1.0f)},
        {"&H80000000", bits(-2147483648.0f)},
        {"&H0000000000FFFF", bits(-1.0f)},  // leading zeros are no bits
        {"&O17", bits(15.0f)},
        {"&o17", bits(15.0f)},
        {"&17", bits(15.0f)},
        {"&", bits(0.0f)},
        {"&H", bits(0.0f)},
        {"&HFFFF%", bits(-1.0f)},
        {"  &H1F  ", bits(31.0f)},
        {"3.4028234e38", bits(3.4028234e38f)},
        {"1e-40", bits(1e-40f)},           // below the normal range: a denormal
        {"1e-46", bits(0.0f)},
        {"-1e-50", bits(0.0f)},
        // 16777217 lies halfway between two singles: the tie goes to the even one.
        {"16777217", bits(16777216.0f)},
        {"16777219", bits(16777220.0f)},
        {"16777217.00000001", bits(16777218.0f)},
        // Rounded to double first: a last digit below the double's reach is lost.
        {"16777217.0000000001", bits(16777216.0f)},
        // At most 18 significant digits: the 19th cannot break the tie.
        {"16777217.00000000001", bits(16777216.0f)},
        {"000000000016777217.00000000001", bits(16777216.0f)},
        // Digits past the 18th still count in the magnitude.
        {"1000000000000000000000", bits(1e21f)},
        {"1234567890123456789999e-4", bits(123456789012345678.0f)},
        // Blanks anywhere in a decimal number, the exponent's sign and digits included.
        {"1 2 . 5 e 1", bits(125.0f)},
        {"+ 1 e + 2", bits(100.0f)},
        {"- .5", bits(-0.5f)},
        {"1 D 2", bits(100.0f)},
        {"1d-2", bits(0.01f)},
        {"1.e2", bits(100.0f)},
        {"1e+", bits(1.0f)},
        {"1e0000038", bits(1e38f)},
        {"0e99", bits(0.0f)},  // no significant digit: no overflow either
        {"0.01e40", bits(1e38f)},
        {"3.40282356e38", bits(3.4028235e38f)},  // below the halfway point to 2^128
        {"-3.4028235e38", bits(-3.4028235e38f)},
        // The 19th and 20th digits only count in the magnitude, even before the point.
        {"16777217000000000001e-12", bits(16777216.0f)},
        {"9999999999999999999", bits(1e19f)},
        {"0000000000000000000001.5", bits(1.5f)},
        // Marks on numbers without digits, and after blanks.
        {"%", bits(0.0f)},
        {"!", bits(0.0f)},
        {"4 5 %", bits(45.0f)},
        {"-2147483648&", bits(-2147483648.0f)},
        // Ampersand integers: E is a hexadecimal digit there, never an exponent.
        {"&H1E3", bits(483.0f)},
        {"&HFF&", bits(255.0f)},
        {"&h7fffffff", bits(2147483648.0f)},
        {"&o177777", bits(-1.0f)},
        {"&200000", bits(65536.0f)},
        {"&37777777777", bits(-1.0f)},
        {"&O", bits(0.0f)},
    };
    for (const auto& c : cases) {
        const ParsedEntry parsed = parseEntry(c.text);
        ASSERT_TRUE(parsed.value.has_value()) << '"' << c.text << "\" refused: " << parsed.message;
        EXPECT_EQ(bits(*parsed.value), c.expected) << '"' << c.text << '"' << " gave " << *parsed.value;
        EXPECT_EQ(parsed.message, "");
    }
}

TEST(ParseEntry, Refused) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"45,5", ""},
        {"1,2", ""},
        {"abc", ""},
        {"12x", ""},
        {"1.2.3", ""},
        {"1e5.3", ""},
        {"1 -2", ""},
        {"--5", ""},
        {"45%%", ""},
        {"&H1G", ""},
        {"&H 1F", ""},
        {"&19", ""},  // not an octal digit
        {"&H1F 2", ""},
        {"1e39x", ""},  // the text is checked before the magnitude
        {std::string("5\x01", 2), ""},
        {"1E39", overflow},
        {"-1E39", overflow},
        {"1e39#", overflow},
        {"3.4028236e38", overflow},
        {"99999999999999999999999999999999999999999", overflow},
        {"1e1000000000000", overflow},
        {"&H100000000", overflow},
        {"&777777777777", overflow},
        {"45.5%", mismatch},
        {"32768%", mismatch},
        {"-32769%", mismatch},
        {"1e2%", mismatch},
        {"5.%", mismatch},
        {"2147483648&", mismatch},
        {"1.5&", mismatch},
        {"&H10000%", mismatch},
        {"1e39%", mismatch},
        {"45.5%x", mismatch},
        {"& H1F", ""},
        {"-&H1F", ""},
        {"&O8", ""},
        {"&H1F.5", ""},
        {"45!%", ""},  // one mark only
        {"45%!", ""},
        {"45%x", ""},
        {"\xff" "5", ""},  // code 255 shows as a blank but is none
        {"5\xff", ""},
        {"1 e 3 9", overflow},
        {"1E39!", overflow},
        {"&HFFFFFFFFF", overflow},
        {"&40000000000", overflow},
        {"-2147483649&", mismatch},
        {"32767.%", mismatch},
        {"1d2%", mismatch},
    };
    for (const auto& c : cases) {
        const ParsedEntry parsed = parseEntry(c.text);
        EXPECT_FALSE(parsed.value.has_value()) << '"' << c.text << "\" gave " << parsed.value.value_or(0);
        EXPECT_EQ(parsed.message, c.message) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace meridiana
