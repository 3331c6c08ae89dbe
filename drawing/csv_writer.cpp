/*
 * Turns lists of computed points into CSV text held in memory: a header row, then one row per
 * point in the order given. The hour-line and analemma tables share pointFields for their last
 * three columns, narrowing coordinates to float, while the historic-hours table writes those
 * columns itself to keep double precision.
 */
#include "drawing/csv_writer.hpp"

#include <cstdio>

#include "format/fixed_decimal.hpp"

namespace meridiana {

namespace {

constexpr const char* lineEnd = "\r\n";

// The fields after the key columns: x_cm,y_cm,illuminato and the line end.
std::string pointFields(const ShadowSample& sample) {
    std::string fields;
    if (sample.point) {
        // The narrowing comes first so that the digits are the single's: 0.1f held in a double
        // would otherwise print as 0.10000000149011612.
        fields += shortestPlainDecimal(static_cast<float>(sample.point->x)) + "," +
                  shortestPlainDecimal(static_cast<float>(sample.point->y));
    } else {
        // Keeps the column count: with the comma added below, a missing point gives ",,0".
        fields += ",";
    }
    return fields + "," + (sample.point && sample.lit ? "1" : "0") + lineEnd;
}

std::string isoDate(const CalendarDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

}  // namespace

std::string tableCsv(const std::vector<TablePoint>& points) {
    std::string csv = std::string("ora,giorno,x_cm,y_cm,illuminato") + lineEnd;
    for (const TablePoint& p : points) {
        csv += shortestPlainDecimal(p.clockTime) + "," + std::to_string(p.seasonIndex) + "," +
               pointFields(ShadowSample{p.point, p.lit});
    }
    return csv;
}

std::string historicHoursCsv(const std::vector<HistoricTablePoint>& points) {
    std::string csv = std::string("sistema,ora,giorno,x_cm,y_cm,illuminato") + lineEnd;
    for (const HistoricTablePoint& p : points) {
        csv += std::string(namesOf(p.system).csv) + "," + std::to_string(p.hour) + "," + std::to_string(p.day) + ",";
        // No cast to float here, unlike pointFields: these coordinates are doubles in their own
        // right.
        if (p.shadow.point) csv += shortestPlainDecimal(p.shadow.point->x) + "," + shortestPlainDecimal(p.shadow.point->y);
        else csv += ",";
        csv += std::string(",") + (p.shadow.point && p.shadow.lit ? "1" : "0") + lineEnd;
    }
    return csv;
}

std::string analemmaCsv(const std::vector<AnalemmaPoint>& points) {
    std::string csv = std::string("ora,data,x_cm,y_cm,illuminato") + lineEnd;
    for (const AnalemmaPoint& p : points) csv += shortestPlainDecimal(p.clockTime) + "," + isoDate(p.date) + "," + pointFields(p.sample);
    return csv;
}

}  // namespace meridiana
