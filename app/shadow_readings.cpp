/*
 * Parses the text of one shadow reading into a ShadowReading, or returns the translated message
 * that says which field was refused. The fields are checked from left to right and the first bad
 * one ends the work, so a message names one problem even when several exist. The small parsers
 * return an empty optional or false, and readShadow alone chooses the wording. The reverse
 * direction, from a reading to its date and time as text, is at the end.
 */
#include "app/shadow_readings.hpp"

#include <cstdio>
#include <vector>

#include "app/command_options.hpp"
#include "core/translation.hpp"
#include "format/plain_decimal.hpp"

namespace meridiana {

namespace {

// The years of the Gregorian calendar that the solar model serves well.
constexpr int firstYear = 1583, lastYear = 2999;
// A nail longer than this, or a shadow farther, is no board's.
constexpr double longestMm = 100000;

// Exactly digits decimal digits, as a number.
std::optional<int> digitsOf(const std::string& text, std::size_t digits) {
    // The exact width refuses short forms such as "6" for "06", and it keeps the value far from
    // overflow, since callers ask for four digits at most.
    if (text.size() != digits) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<CalendarDate> dateOf(const std::string& text) {
    const std::vector<std::string> parts = fieldsOf(text, '-');
    if (parts.size() != 3) return std::nullopt;
    const auto year = digitsOf(parts[0], 4), month = digitsOf(parts[1], 2), day = digitsOf(parts[2], 2);
    // The order of the tests matters: daysInMonth is reached only with a year and month already in
    // range. For 2026-02-30 it gives 28, so the date is refused.
    if (!year || !month || !day || *year < firstYear || *year > lastYear || *month < 1 || *month > 12 || *day < 1 ||
        *day > daysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return CalendarDate{*year, *month, *day};
}

bool readTime(const std::string& text, ShadowReading& r) {
    const std::vector<std::string> parts = fieldsOf(text, ':');
    if (parts.size() != 2 && parts.size() != 3) return false;
    const auto hour = digitsOf(parts[0], 2), minute = digitsOf(parts[1], 2);
    // Missing seconds count as 0, but a third part that is present must be two digits like the
    // others.
    const auto second = parts.size() == 3 ? digitsOf(parts[2], 2) : std::optional<int>(0);
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return false;
    // The reading is written only once every part has passed, so a refused time leaves r as it
    // was.
    r.hour = *hour;
    r.minute = *minute;
    r.second = *second;
    return true;
}

// A plain decimal (as every value of the command line) in mm.
std::optional<double> millimetres(const std::string& text) { return plainDecimalWithin(text, longestMm); }

}  // namespace

std::variant<ShadowReading, std::string> readShadow(const std::string& text, int number) {
    const std::string place = std::to_string(number);
    // The option as given, the reading's place, then (%3$s) the field refused.
    const auto refused = [&](const char* reason, const std::string& field = "") {
        // Messages without a third placeholder, such as the one for a wrong number of fields,
        // leave field at its empty default.
        return trf(reason, {text, place, field});
    };
    // Tested before the text is looked at: reading 100 is still parsed, while 101 gets this
    // message whatever it contains.
    if (number > maxShadowReadings) {
        return refused(N_("--shadow=%1$s (lettura %2$s): al più %3$s letture"), std::to_string(maxShadowReadings));
    }
    const std::vector<std::string> fields = fieldsOf(text, ',');
    if (fields.size() != 4 && fields.size() != 5) {
        return refused(N_("--shadow=%1$s (lettura %2$s): servono DATA,ORA,CHIODO,DESTRA e, se misurato, BASSO, "
                          "separati da virgole"));
    }
    ShadowReading r;
    const std::optional<CalendarDate> date = dateOf(fields[0]);
    if (!date) {
        return refused(N_("--shadow=%1$s (lettura %2$s): la data \"%3$s\" non è AAAA-MM-GG, un giorno dal 1583 al 2999"),
                       fields[0]);
    }
    r.date = *date;
    if (!readTime(fields[1], r)) {
        return refused(N_("--shadow=%1$s (lettura %2$s): l'ora \"%3$s\" non è HH:MM o HH:MM:SS, da 00:00 a 23:59:59"),
                       fields[1]);
    }
    const std::optional<double> nail = millimetres(fields[2]);
    // A length of 0 is refused along with negative ones. Writing the test as "not above 0" would
    // also turn away a value that is not a number.
    if (!nail || !(*nail > 0)) {
        return refused(N_("--shadow=%1$s (lettura %2$s): il chiodo \"%3$s\" non è una lunghezza in mm maggiore di 0"),
                       fields[2]);
    }
    r.nailMm = *nail;
    const std::optional<double> right = millimetres(fields[3]);
    if (!right) {
        return refused(N_("--shadow=%1$s (lettura %2$s): DESTRA \"%3$s\" non è una distanza in mm (negativa a sinistra)"),
                       fields[3]);
    }
    r.rightMm = *right;
    // With four fields downMm stays empty, which keeps "not measured" distinct from a measured 0.
    if (fields.size() == 5) {
        const std::optional<double> down = millimetres(fields[4]);
        if (!down || !(*down >= 0)) {
            return refused(
                N_("--shadow=%1$s (lettura %2$s): BASSO \"%3$s\" non è una distanza in mm sotto il chiodo, 0 o più"),
                fields[4]);
        }
        r.downMm = *down;
    }
    return r;
}

std::string readingTime(const ShadowReading& r) {
    char text[32];
    // The zero-padded widths give 19 characters for a four-digit year, well within the buffer, and
    // snprintf would cut off anything longer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", r.date.year, r.date.month, r.date.day, r.hour,
                  r.minute, r.second);
    return text;
}

}  // namespace meridiana
