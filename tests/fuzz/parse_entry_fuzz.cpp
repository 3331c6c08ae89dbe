// Any bytes as a typed line: the parser never crashes, gives a value only
// with no message, and gives the same answer the second time.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/number_entry.hpp"

using namespace meridiana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParsedEntry first = parseEntry(text);
    if (first.value) {
        if (!first.message.empty() || !std::isfinite(*first.value)) std::abort();
        if (std::signbit(*first.value) && *first.value == 0.0f) std::abort();
    } else if (first.message != "" && first.message != "Overflow" &&
               first.message != "Mancata corrispondenza dei tipi") {
        std::abort();
    }
    const ParsedEntry again = parseEntry(text);
    if (again.message != first.message || again.value.has_value() != first.value.has_value()) std::abort();
    if (first.value && std::bit_cast<std::uint32_t>(*first.value) != std::bit_cast<std::uint32_t>(*again.value)) {
        std::abort();
    }
    return 0;
}
