#include "drawing/title_block.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "drawing/pieces.hpp"

namespace meridiana {

namespace {

// Text heights on the wall: readable on a small plate, not huge on a large one.
constexpr double minimumLineCm = 0.4;
constexpr double maximumLineCm = 1.0;
constexpr double linesPerAreaHeight = 40;
// A character's width as a share of the line height, for the block's extent.
constexpr double characterWidthShare = 0.55;
// Room below the text lines for the scale bar and its note.
constexpr int scaleBarLines = 2;

// An entered value: the shortest decimal that gives back its single.
std::string entered(float value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

std::string twoDecimals(float value) {
    const long double hundredths = std::round(std::fabs(static_cast<long double>(value)) * 100);
    char text[64];
    const bool negative = value < 0 && hundredths != 0;
    std::snprintf(text, sizeof text, "%s%.0Lf.%02d", negative ? "-" : "", std::floor(hundredths / 100),
                  static_cast<int>(std::fmod(hundredths, 100.0L)));
    return text;
}

namespace {

std::string result(float value) { return twoDecimals(value); }

std::string degrees(double value) {
    char text[64];
    // A value that rounds to zero prints without a sign.
    std::snprintf(text, sizeof text, "%.2f°", std::fabs(value) < 0.005 ? 0.0 : value);
    return text;
}

std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Which time the hour lines show, and the year of the curves that follow
// the calendar.
std::vector<std::string> timeShownLines(const TemplateOptions& options) {
    const std::string year = std::to_string(options.year);
    if (options.meanTime) {
        return {"Ora indicata: tempo medio del fuso, con l'equazione del tempo; curve per l'anno " + year,
                "Analemmi: tratto continuo da dicembre a giugno, tratteggiato da giugno a dicembre"};
    }
    std::string line = "Ora indicata: ora del fuso senza l'equazione del tempo";
    if (options.dateLines != DateLineSet::Solstices) line += "; date per l'anno " + year;
    return {line};
}

}  // namespace

std::vector<std::string> titleLines(const DialState& s, const DialAngles& angles, const TemplateOptions& options) {
    std::vector<std::string> lines{
        "Orologio solare verticale: sagoma in scala 1:1",
        "Latitudine: " + entered(s.latitude) + "° (Nord positiva)",
        "Longitudine: " + entered(s.longitude) + "° (Est positiva)",
        "Azimut della parete: " + entered(s.wallAzimuth) + "° (linea di base, da Nord in senso orario)",
        "Gnomone perpendicolare: " + entered(s.gnomonLength) + " cm",
        "Fuso orario: " + entered(s.timeZone) + " h avanti rispetto a Greenwich",
    };
    if (angles.obliqueGnomonLength) {
        lines.push_back("Gnomone obliquo: lunghezza " + result(*angles.obliqueGnomonLength) + " cm, inclinazione " +
                        result(angles.obliqueGnomonInclinationDeg) + "°");
        lines.push_back("Punto radiale: X = " + result(static_cast<float>(angles.radialPoint->x)) + " cm, Y = " +
                        result(static_cast<float>(angles.radialPoint->y)) + " cm");
    } else {
        lines.push_back("Gnomone obliquo: inclinazione " + result(angles.obliqueGnomonInclinationDeg) + "°");
    }
    lines.push_back("Altezza dello stilo sulla parete: " + degrees(angles.styleHeightDeg));
    lines.push_back(angles.substyleFromVerticalDeg
                        ? "Sustilare: " + degrees(*angles.substyleFromVerticalDeg) + " dalla verticale (positivo verso destra)"
                        : "Sustilare: nessuna (stilo perpendicolare alla parete)");
    lines.push_back("Declinazione della parete: " + degrees(angles.wallDeclinationDeg) + " (da Sud, positiva verso Ovest)");
    if (angles.styleParallelToWall) {
        lines.push_back(std::string("Parete rivolta a ") + (angles.wallDeclinationDeg < 0 ? "Est" : "Ovest") +
                        ": stilo parallelo alla parete, linee orarie parallele, nessun punto radiale");
    }
    for (std::string& line : timeShownLines(options)) lines.push_back(std::move(line));
    lines.push_back((options.meanTime ? "Analemmi ogni " : "Linee orarie ogni ") + std::to_string(options.stepMinutes) +
                    " minuti, dove il sole illumina la parete");
    lines.push_back("Origine al piede dello gnomone; X a destra guardando la parete, Y in alto; cm");
    return lines;
}

TitleBlock placeTitleBlock(std::vector<std::string> lines, const Drawing& drawing) {
    const WallArea& area = drawing.area;
    TitleBlock block;
    block.lineHeightCm = std::clamp(area.height() / linesPerAreaHeight, minimumLineCm, maximumLineCm);
    std::size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, codePoints(line));
    const double width = std::max(static_cast<double>(longest) * characterWidthShare * block.lineHeightCm, scaleBarCm);
    const double height = static_cast<double>(lines.size() + scaleBarLines) * block.lineHeightCm;
    const double margin = block.lineHeightCm;

    // The four corners, top left first: the first with the fewest points wins.
    const WallPoint corners[4] = {{area.left + margin, area.top - margin},
                                  {area.right - margin - width, area.top - margin},
                                  {area.left + margin, area.bottom + margin + height},
                                  {area.right - margin - width, area.bottom + margin + height}};
    std::size_t best = 0, fewest = SIZE_MAX;
    for (std::size_t c = 0; c < 4; ++c) {
        const WallArea covered{corners[c].x, corners[c].y, corners[c].x + width, corners[c].y - height};
        std::size_t count = 0;
        for (const Polyline& line : drawing.lines) {
            count += static_cast<std::size_t>(std::count_if(line.points.begin(), line.points.end(),
                                                            [&](const WallPoint& p) { return insideArea(p, covered); }));
        }
        if (count < fewest) {
            fewest = count;
            best = c;
        }
    }
    block.topLeft = corners[best];
    block.lines = std::move(lines);
    block.scaleBarStart = {block.topLeft.x, block.topLeft.y - height + block.lineHeightCm};
    block.scaleBarLengthCm = scaleBarCm;
    block.scaleBarNote = "10 cm: stampare al 100%, senza adattare alla pagina";
    return block;
}

}  // namespace meridiana
