#include "drawing/csv_writer.hpp"

#include <charconv>

namespace meridiana {

namespace {

constexpr const char* lineEnd = "\r\n";

// The shortest plain decimal (no exponent) that reads back as this single.
std::string plainDecimal(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return std::string(text, result.ptr);
}

}  // namespace

std::string tableCsv(const std::vector<TablePoint>& points) {
    std::string csv = std::string("ora,giorno,x_cm,y_cm,illuminato") + lineEnd;
    for (const TablePoint& p : points) {
        csv += plainDecimal(p.clockTime) + "," + std::to_string(p.seasonIndex) + ",";
        if (p.point) {
            csv += plainDecimal(static_cast<float>(p.point->x)) + "," + plainDecimal(static_cast<float>(p.point->y));
        } else {
            csv += ",";
        }
        csv += std::string(",") + (p.point && p.lit ? "1" : "0") + lineEnd;
    }
    return csv;
}

}  // namespace meridiana
