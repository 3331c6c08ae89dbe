/*
 * Passes texts through one replaceable lookup function, held for the whole program, and fills the
 * gaps of the text it returns. Filling happens after translation, so the translated format decides
 * the order of the values.
 */
#include "core/translation.hpp"

#include <cstddef>
#include <vector>

namespace meridiana {

namespace {

const char* itself(const char* italian) { return italian; }

TextLookup lookup = &itself;

}  // namespace

// A null pointer puts the identity lookup back, so tr() can call through the pointer without a
// test.
void setTextLookup(TextLookup l) { lookup = l ? l : &itself; }

const char* tr(const char* italian) { return lookup(italian); }

std::string trf(const char* italian, std::initializer_list<std::string_view> values) {
    const std::vector<std::string_view> given(values);
    const std::string_view format = tr(italian);
    std::string out;
    std::size_t next = 0;  // the value a plain "%s" takes
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A percent sign that ends the text has nothing to introduce and is copied.
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // "%s", or "%N$s" with N counted from 1.
        std::size_t j = i + 1, position = 0;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') position = position * 10 + (format[j++] - '0');
        const bool positional = position > 0 && j + 1 < format.size() && format[j] == '$' && format[j + 1] == 's';
        const bool plain = j == i + 1 && format[j] == 's';
        // Not a gap: only the percent sign is written here, and the characters after it follow as
        // ordinary text.
        if (!positional && !plain) {
            out += '%';
            continue;
        }
        // Numbered gaps leave next alone, so plain ones keep their own count from the first value.
        const std::size_t index = positional ? position - 1 : next++;
        if (index < given.size()) out += given[index];
        // Stops on the closing "s", which the loop's increment then passes; for "%2$s" that is
        // three characters on.
        i = positional ? j + 1 : j;
    }
    return out;
}

}  // namespace meridiana
