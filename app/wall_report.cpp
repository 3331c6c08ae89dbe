#include "app/wall_report.hpp"

#include <cmath>
#include <cstdio>

namespace meridiana {

namespace {

// Two decimals, without the sign of a value that rounds to zero.
std::string fixed2(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2Lf", value);
    std::string s = text;
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string degrees(long double value) { return fixed2(value) + "°"; }

std::string signedDegrees(long double value) {
    const std::string s = fixed2(value);
    return (s[0] == '-' || s == "0.00" ? s : "+" + s) + "°";
}

// Signed, positive toward West, and in words as the title block says it.
std::string declinationText(long double value) {
    const std::string size = fixed2(std::fabs(value));
    if (size == "0.00") return "0.00° (rivolta a Sud)";
    if (size == "180.00") return "180.00° (rivolta a Nord)";
    return signedDegrees(value) + " (" + size + "° da Sud verso " + (value < 0 ? "Est" : "Ovest") + ")";
}

std::string millimetres(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string readingName(std::size_t index) { return "lettura " + std::to_string(index + 1); }

std::string readingLines(const ShadowReading& r, const ReadingSolution& s, std::size_t index) {
    std::string out = "Lettura " + std::to_string(index + 1) + ": " + readingTime(r) + ", chiodo " +
                      millimetres(r.nailMm) + " mm, ombra a destra " + millimetres(r.rightMm) + " mm";
    if (r.downMm) out += ", in basso " + millimetres(*r.downMm) + " mm";
    out += "\n  sole: azimut " + azimuthText(s.sun.azimuthDeg) + "°, altezza " + degrees(s.sun.apparentAltitudeDeg) +
           " (con la rifrazione)\n";
    out += "  parete: azimut " + azimuthText(s.wallAzimuthDeg) + "°, declinazione " + declinationText(s.wallDeclinationDeg) +
           "\n";
    if (s.shadowAltitudeDeg) {
        out += "  altezza dall'ombra: " + degrees(*s.shadowAltitudeDeg) + " (differenza " +
               signedDegrees(*s.altitudeDifferenceDeg) + ")\n";
    }
    return out;
}

std::string warnings(const WallSurvey& w) {
    std::string out;
    for (std::size_t i = 0; i < w.readings.size(); ++i) {
        const ReadingSolution& s = w.readings[i];
        if (!s.altitudeOff()) continue;
        out += "Attenzione: " + readingName(i) + ": l'altezza dall'ombra differisce di " +
               signedDegrees(*s.altitudeDifferenceDeg) + " da quella del sole (più di " +
               fixed2(altitudeWarningDeg) + "°): controllare l'orologio e il fuso (con l'ora legale --zone è di "
               "un'ora in più), la tavoletta a piombo e il chiodo perpendicolare\n";
    }
    if (w.spreadTooWide()) {
        out += "Attenzione: le letture sono disperse (deviazione standard " + degrees(w.standardDeviationDeg) +
               ", più di " + fixed2(spreadWarningDeg) + "°): la più lontana dalla media è la " + readingName(w.farthest) +
               " (" + signedDegrees(w.readings[w.farthest].deviationDeg) + ")\n";
    }
    return out;
}

}  // namespace

std::string azimuthText(long double deg) {
    long double hundredths = std::round(deg * 100.0L);
    hundredths = std::fmod(hundredths, 36000.0L);
    if (hundredths < 0) hundredths += 36000.0L;
    return fixed2(hundredths / 100.0L);
}

std::string wallReport(const std::vector<ShadowReading>& readings, const WallSurvey& w) {
    std::string out;
    for (std::size_t i = 0; i < w.readings.size(); ++i) out += readingLines(readings[i], w.readings[i], i);
    out += "\n";
    out += "Azimut medio della parete: " + azimuthText(w.meanAzimuthDeg) + "° (media circolare di " +
           std::to_string(w.readings.size()) + (w.readings.size() == 1 ? " lettura" : " letture") + ")\n";
    out += "Declinazione della parete: " + declinationText(w.meanDeclinationDeg) + "\n";
    out += "Dispersione: deviazione standard " + degrees(w.standardDeviationDeg) + ", scarto massimo " +
           degrees(w.largestDeviationDeg) + " (" + readingName(w.farthest) + ")\n";
    out += "Da usare: --azimuth=" + azimuthText(w.meanAzimuthDeg) + "\n";
    out += warnings(w);
    return out;
}

std::string belowHorizonMessage(const std::string& given, std::size_t index, const SunInSky& sun) {
    return "--shadow=" + given + " (" + readingName(index) + "): il sole è sotto l'orizzonte (altezza " +
           degrees(sun.apparentAltitudeDeg) + " con la rifrazione): non c'è ombra; controllare la data, l'ora e il fuso";
}

}  // namespace meridiana
