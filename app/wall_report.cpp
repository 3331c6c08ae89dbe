/*
 * Formats a solved wall survey as translated text, taking its angles from the survey rather than
 * working them out. wallReport writes one block per reading, then the mean, the spread, the option
 * to use and the warnings. It pairs the two vectors by index, so readings must be in the survey's
 * order and at least as long. The angle helpers judge sign, zero and wrap-around on the rounded
 * figure, so the words and signs agree with the digits shown.
 */
#include "app/wall_report.hpp"

#include <cmath>
#include <cstdio>

#include "core/translation.hpp"

namespace meridiana {

namespace {

// Two decimals, without the sign of a value that rounds to zero.
std::string fixed2(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2Lf", value);
    std::string s = text;
    // A value such as -0.004 prints as "-0.00". The callers compare with "0.00" to detect zero, so
    // the sign has to go here.
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string degrees(long double value) { return fixed2(value) + "°"; }

std::string signedDegrees(long double value) {
    const std::string s = fixed2(value);
    // The plus depends on the rounded text: 0.004 gives "0.00°" and 0.006 gives "+0.01°".
    return (s[0] == '-' || s == "0.00" ? s : "+" + s) + "°";
}

// Signed, positive toward West, and in words as the title block says it.
std::string declinationText(long double value) {
    // Comparing the rounded size as text makes 179.996 and -179.996 both read as facing North,
    // with no sign.
    const std::string size = fixed2(std::fabs(value));
    if (size == "0.00") return tr("0.00° (rivolta a Sud)");
    if (size == "180.00") return tr("180.00° (rivolta a Nord)");
    // N_ only marks the two texts for translation; trf looks up the chosen one. For -30 the result
    // starts "-30.00° (30.00°", the side being told in words.
    return trf(value < 0 ? N_("%s (%s° da Sud verso Est)") : N_("%s (%s° da Sud verso Ovest)"), {signedDegrees(value), size});
}

std::string millimetres(double value) {
    char text[64];
    // %g keeps up to six significant digits and drops trailing zeros: 120.0 gives "120", 12.5
    // gives "12.5".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Indexes count from 0 and the names from 1, so index 0 is "lettura 1", matching the number that
// heads its block.
std::string readingName(std::size_t index) { return trf("lettura %s", {std::to_string(index + 1)}); }

std::string readingLines(const ShadowReading& r, const ReadingSolution& s, std::size_t index) {
    const std::string number = std::to_string(index + 1);
    // Each variant needs as many values as its text has %s marks, in the same order; downMm is
    // read only where it is present.
    std::string out =
        r.downMm ? trf("Lettura %s: %s, chiodo %s mm, ombra a destra %s mm, in basso %s mm",
                       {number, readingTime(r), millimetres(r.nailMm), millimetres(r.rightMm), millimetres(*r.downMm)})
                 : trf("Lettura %s: %s, chiodo %s mm, ombra a destra %s mm",
                       {number, readingTime(r), millimetres(r.nailMm), millimetres(r.rightMm)});
    out += "\n  " + trf("sole: azimut %s°, altezza %s (con la rifrazione)",
                        {azimuthText(s.sun.azimuthDeg), degrees(s.sun.apparentAltitudeDeg)});
    out += "\n  " + trf("parete: azimut %s°, declinazione %s",
                        {azimuthText(s.wallAzimuthDeg), declinationText(s.wallDeclinationDeg)});
    // solveReading sets this altitude and its difference together, so testing the one allows
    // reading both.
    if (s.shadowAltitudeDeg) {
        out += "\n  " + trf("altezza dall'ombra: %s (differenza %s)",
                            {degrees(*s.shadowAltitudeDeg), signedDegrees(*s.altitudeDifferenceDeg)});
    }
    return out + "\n";
}

std::string warnings(const WallSurvey& w) {
    std::string out;
    for (std::size_t i = 0; i < w.readings.size(); ++i) {
        const ReadingSolution& s = w.readings[i];
        // False for a reading without DOWN, so the difference read below is present. The test uses
        // the unrounded value and is strict: exactly 1 degree, either way, gives no warning.
        if (!s.altitudeOff()) continue;
        out += trf("Attenzione: %s: l'altezza dall'ombra differisce di %s da quella del sole (più di %s°): "
                   "controllare l'orologio e il fuso (con l'ora legale --zone è di un'ora in più), la tavoletta "
                   "a piombo e il chiodo perpendicolare",
                   {readingName(i), signedDegrees(*s.altitudeDifferenceDeg), fixed2(altitudeWarningDeg)}) +
               "\n";
    }
    // farthest stays 0 when no reading deviates from the mean, so it is a valid index as long as
    // there is one reading.
    if (w.spreadTooWide()) {
        out += trf("Attenzione: le letture sono disperse (deviazione standard %s, più di %s°): la più lontana "
                   "dalla media è la %s (%s)",
                   {degrees(w.standardDeviationDeg), fixed2(spreadWarningDeg), readingName(w.farthest),
                    signedDegrees(w.readings[w.farthest].deviationDeg)}) +
               "\n";
    }
    return out;
}

}  // namespace

std::string azimuthText(long double deg) {
    // Rounding must come before the wrap: 359.996 becomes 36000 hundredths, which wraps to 0 and
    // prints "0.00". The other order would print "360.00".
    long double hundredths = std::round(deg * 100.0L);
    hundredths = std::fmod(hundredths, 36000.0L);
    // fmod keeps the sign of its argument: -0.25 gives -25 hundredths, moved here to 35975 and
    // shown as "359.75".
    if (hundredths < 0) hundredths += 36000.0L;
    return fixed2(hundredths / 100.0L);
}

std::string wallReport(const std::vector<ShadowReading>& readings, const WallSurvey& w) {
    std::string out;
    for (std::size_t i = 0; i < w.readings.size(); ++i) out += readingLines(readings[i], w.readings[i], i);
    out += "\n";
    const std::string count = std::to_string(w.readings.size());
    // The count picks the singular or the plural text; both take the same two values.
    out += trf(w.readings.size() == 1 ? N_("Azimut medio della parete: %s° (media circolare di %s lettura)")
                                      : N_("Azimut medio della parete: %s° (media circolare di %s letture)"),
               {azimuthText(w.meanAzimuthDeg), count}) +
           "\n";
    out += trf("Declinazione della parete: %s", {declinationText(w.meanDeclinationDeg)}) + "\n";
    // The largest deviation is stored as a magnitude, so it is shown without a sign, with the
    // reading it belongs to.
    out += trf("Dispersione: deviazione standard %s, scarto massimo %s (%s)",
               {degrees(w.standardDeviationDeg), degrees(w.largestDeviationDeg), readingName(w.farthest)}) +
           "\n";
    // The option is kept out of the translated text, and its figure is formatted as the mean
    // above, so the two agree to the last digit.
    out += trf("Da usare: %s", {"--azimuth=" + azimuthText(w.meanAzimuthDeg)}) + "\n";
    // Empty when nothing is out of bounds, so the report then ends with the option line.
    out += warnings(w);
    return out;
}

// given is quoted back as passed in, while index counts from 0 and is shown from 1.
std::string belowHorizonMessage(const std::string& given, std::size_t index, const SunInSky& sun) {
    return trf("--shadow=%s (%s): il sole è sotto l'orizzonte (altezza %s con la rifrazione): non c'è ombra; "
               "controllare la data, l'ora e il fuso",
               {given, readingName(index), degrees(sun.apparentAltitudeDeg)});
}

}  // namespace meridiana
