// The SVG and CSV writers, their files read back by other readers: the SVG by
// python3's XML parser (read_svg.py), the CSV's numbers by strtof.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/csv_writer.hpp"
#include "drawing/svg_writer.hpp"
#include "drawing/template_builder.hpp"
#include "support/reference_sites.hpp"
#include "support/scratch_folder.hpp"

namespace meridiana {
namespace {

DialState derived(float latitude, float longitude, float azimuth, float gnomon, float zone) {
    return testing::derived({latitude, longitude, azimuth, gnomon, zone});
}

std::string readerOutput(const std::string& svg) {
    // A folder of its own: ctest runs the tests of this file side by side,
    // and other builds may run them at the same time.
    const testing::ScratchFolder folder;
    const std::string path = folder.path("template.svg");
    std::ofstream(path) << svg;
    const std::string command = std::string(MERIDIANA_PYTHON) + " -B " + MERIDIANA_TEST_SCRIPTS + "/drawing/read_svg.py " + path;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "the reader could not be started";
        return "";
    }
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << "the reader failed, or found a transform";
    return out;
}

TEST(SvgWriter, TheHourLinesEndsAndTheSizeReadBackAsTheModels) {
    struct Site {
        DialState s;
        int step;
        bool titleStrip;  // the title block below the area, the document that much taller
    };
    const Site sites[] = {{derived(45, 12, 90, 10, 1), 60, false},       {derived(38.1f, 13.4f, 125, 30, 1), 30, false},
                          {derived(-33.9f, 18.4f, 270, 20, 2), 15, false}, {derived(45, 12, 0, 10, 1), 60, false},
                          {derived(45, 12.5f, 60, 1.8f, 1), 60, true}};
    for (const Site& site : sites) {
        const Drawing d = buildTemplate(site.s, TemplateOptions{site.step, screenFrameArea(site.s.gnomonLength)});
        ASSERT_EQ(d.title.strip.has_value(), site.titleStrip);
        const WallArea size = d.extent();
        std::istringstream in(readerOutput(templateSvg(d)));
        std::string word;
        double width, height, x, y, w, h;
        in >> word >> width >> height;
        EXPECT_NEAR(width, size.width() * 10, 1e-3);
        EXPECT_NEAR(height, size.height() * 10, 1e-3);
        in >> word >> x >> y >> w >> h;
        EXPECT_NEAR(x, d.area.left * 10, 1e-3);
        EXPECT_NEAR(y, -d.area.top * 10, 1e-3);
        EXPECT_NEAR(w, size.width() * 10, 1e-3);
        EXPECT_NEAR(h, size.height() * 10, 1e-3);
        if (site.titleStrip) {
            // The strip as wide as the dial and below it: the area's height
            // and the strip's, every line still within the area.
            EXPECT_NEAR(width, d.area.width() * 10, 1e-3);
            EXPECT_NEAR(height, (d.area.top - d.title.strip->bottom) * 10, 1e-3);
            EXPECT_GT(height, d.area.height() * 10 + 10 * d.title.lineHeightCm * static_cast<double>(d.title.lines.size()));
        }
        std::vector<const Polyline*> hourLines;
        for (const Polyline& l : d.lines) {
            if (l.kind == LineKind::HourLine || l.kind == LineKind::MinorHourLine) hourLines.push_back(&l);
        }
        ASSERT_GT(hourLines.size(), 5u);
        // The writer keeps each curve's pieces in the model's order.
        std::vector<std::string> names;
        for (const Polyline* l : hourLines) names.push_back(l->name);
        std::stable_sort(hourLines.begin(), hourLines.end(), [&](const Polyline* a, const Polyline* b) {
            return std::find(names.begin(), names.end(), a->name) < std::find(names.begin(), names.end(), b->name);
        });
        for (const Polyline* l : hourLines) {
            double x1, y1, x2, y2;
            ASSERT_TRUE(in >> word >> x1 >> y1 >> x2 >> y2) << l->name;
            EXPECT_EQ(word, l->name);
            EXPECT_NEAR(x1, l->points.front().x * 10, 1e-3) << l->name;
            EXPECT_NEAR(y1, -l->points.front().y * 10, 1e-3) << l->name;
            EXPECT_NEAR(x2, l->points.back().x * 10, 1e-3) << l->name;
            EXPECT_NEAR(y2, -l->points.back().y * 10, 1e-3) << l->name;
        }
        EXPECT_FALSE(in >> word) << "more hour lines in the file than in the model";
    }
}

TEST(SvgWriter, APlateOfAnyGnomonKeepsItsSizeAndShape) {
    // From a gnomon of a hundredth of a micrometre to the longest taken: the
    // size read back within a millionth of itself, and the noon line's end.
    for (const float gnomon : {1e-6f, 0.01f, 10.0f, 10000.0f}) {
        SCOPED_TRACE(gnomon);
        const Drawing d = buildTemplate(derived(45, 15, 90, gnomon, 1), TemplateOptions{60, screenFrameArea(gnomon)});
        std::istringstream in(readerOutput(templateSvg(d)));
        std::string word;
        double width, height, x, y, w, h;
        in >> word >> width >> height >> word >> x >> y >> w >> h;
        // The plates below a centimetre have the title block in a strip
        // below the dial: the document is that much larger.
        EXPECT_EQ(d.title.strip.has_value(), gnomon < 1);
        const WallArea size = d.extent();
        const double tolerance = std::min(1e-6 * d.area.width() * 10, 1e-3);
        const double sizeTolerance = std::min(1e-6 * size.width() * 10, 1e-3);
        EXPECT_NEAR(width, size.width() * 10, sizeTolerance);
        EXPECT_NEAR(height, size.height() * 10, sizeTolerance);
        EXPECT_NEAR(w, size.width() * 10, sizeTolerance);
        EXPECT_NEAR(y, -d.area.top * 10, tolerance);
        for (double x1, y1, x2, y2; in >> word >> x1 >> y1 >> x2 >> y2;) {
            if (word != "hour-12") continue;
            for (const Polyline& l : d.lines) {
                if (l.name != "hour-12") continue;
                EXPECT_NEAR(y2, -l.points.back().y * 10, tolerance);
                EXPECT_NEAR(x2, l.points.back().x * 10, tolerance);
            }
        }
    }
}

// A label's id is its object's name; a second label of the same object
// takes the next number.
TEST(SvgWriter, ALabelsIdNamesWhatItLabels) {
    Drawing d;
    d.area = {-10, 10, 10, -10};
    d.labels = {{LabelKind::Hour, {1, 1}, "7", 1, "hour-7"},
                {LabelKind::Date, {2, 2}, "21 giugno", 1, "june-solstice"},
                {LabelKind::Hour, {3, 3}, "7", 1, "hour-7"}};
    const std::string svg = templateSvg(d);
    for (const char* id : {"id=\"label-hour-7\"", "id=\"label-june-solstice\"", "id=\"label-hour-7-2\""}) {
        EXPECT_NE(svg.find(id), std::string::npos) << id;
    }
    EXPECT_EQ(svg.find("label-hour-7-3"), std::string::npos);
}

TEST(CsvWriter, EveryCoordinateReadsBackAsItsSingle) {
    const DialState s = derived(45, 15, 90, 10, 1);
    const std::vector<TablePoint> points = tablePoints(s, 15);
    ASSERT_EQ(points.size(), 49u * 3);
    std::istringstream in(tableCsv(points));
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "ora,giorno,x_cm,y_cm,illuminato\r");
    int gaps = 0;
    for (const TablePoint& p : points) {
        ASSERT_TRUE(std::getline(in, line));
        std::vector<std::string> fields;
        std::stringstream row(line.substr(0, line.size() - 1));
        for (std::string f; std::getline(row, f, ',');) fields.push_back(f);
        if (line.back() == ',') fields.push_back("");
        ASSERT_EQ(fields.size(), 5u) << line;
        EXPECT_EQ(std::strtof(fields[0].c_str(), nullptr), p.clockTime);
        EXPECT_EQ(fields.back(), p.lit && p.point ? "1" : "0");
        if (!p.point) {
            EXPECT_EQ(fields[2] + fields[3], "") << line;
            ++gaps;
            continue;
        }
        EXPECT_EQ(fields[2].find_first_of("eE"), std::string::npos) << line;
        EXPECT_EQ(std::strtof(fields[2].c_str(), nullptr), static_cast<float>(p.point->x)) << line;
        EXPECT_EQ(std::strtof(fields[3].c_str(), nullptr), static_cast<float>(p.point->y)) << line;
    }
    // Longitude 15, zone 1, a South wall: the equinox at 6 and at 18 lies in the wall's plane.
    EXPECT_EQ(gaps, 2);
}

}  // namespace
}  // namespace meridiana
