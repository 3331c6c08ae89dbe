// The plain decimals the command line takes, and the fields of a value that
// holds several: C-locale numbers only, whatever the user's locale.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "format/plain_decimal.hpp"

namespace meridiana {
namespace {

TEST(PlainDecimal, ReadsOnlyPlainDecimalsWithinTheLimit) {
    struct Case {
        const char* text;
        // Empty where plainDecimalWithin must refuse the text, whether for its form or for its
        // size.
        std::optional<double> value;
    };
    const Case cases[] = {
        {"45", 45.0},     {"-12.5", -12.5}, {"+7", 7.0},      {".5", 0.5},     {"5.", 5.0},
        {"1e1", 10.0},    {"-2.5E-1", -0.25}, {"100", 100.0}, {"-100", -100.0},
        {"100.5", std::nullopt},  // beyond the limit of 100
        {"", std::nullopt},       {".", std::nullopt},   {"+", std::nullopt},    {"1e", std::nullopt},
        {" 1", std::nullopt},     {"1 ", std::nullopt},  {"1,5", std::nullopt},  {"0x10", std::nullopt},
        {"inf", std::nullopt},    {"nan", std::nullopt}, {"+-1", std::nullopt},  {"1e999", std::nullopt},
    };
    for (const Case& c : cases) {
        // The limit is inclusive: 100 and -100 pass, 100.5 does not.
        EXPECT_EQ(plainDecimalWithin(c.text, 100), c.value) << '"' << c.text << '"';
        // isPlainDecimal judges form alone, so it accepts two texts refused above for size: 100.5,
        // and 1e999, which overflows a double. They are named here because an empty value does not
        // tell the two reasons apart.
        EXPECT_EQ(isPlainDecimal(c.text), c.value.has_value() || std::string(c.text) == "100.5" ||
                                              std::string(c.text) == "1e999")
            << '"' << c.text << '"';
    }
}

TEST(PlainDecimal, FieldsKeepEmptyOnes) {
    using Fields = std::vector<std::string>;
    EXPECT_EQ(fieldsOf("a,b,c", ','), (Fields{"a", "b", "c"}));
    // A trailing separator opens one more field: three commas give four fields, the second and the
    // last empty.
    EXPECT_EQ(fieldsOf("a,,b,", ','), (Fields{"a", "", "b", ""}));
    // Empty text gives one empty field, not an empty list.
    EXPECT_EQ(fieldsOf("", ','), (Fields{""}));
    EXPECT_EQ(fieldsOf("10:15:00", ':'), (Fields{"10", "15", "00"}));
}

}  // namespace
}  // namespace meridiana
