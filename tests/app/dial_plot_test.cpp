#include "app/dial_plot.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "console/fault.hpp"
#include "geometry/dial_geometry.hpp"
#include "support/scripted_host.hpp"

namespace meridiana {
namespace {

struct Site {
    float latitude, longitude, wallAzimuth, timeZone;
};

struct PlotRun {
    testing::ScriptedHost host;
    Console console{host};
    DialState dial;
    Raster raster;
    PlotState plot;
    std::string key;
    std::optional<Fault> fault;
};

// The plot of a site, answered with one key, as the main routine runs it
// right after the entry.
void runPlot(PlotRun& run, Site site) {
    run.dial.latitude = site.latitude;
    run.dial.longitude = site.longitude;
    run.dial.wallAzimuth = site.wallAzimuth;
    run.dial.gnomonLength = 10;
    run.dial.timeZone = site.timeZone;
    deriveAngles(run.dial);
    run.host.type("n");
    try {
        run.key = dialPlot(run.console, run.dial, run.raster, run.plot);
    } catch (const Fault& fault) {
        run.fault = fault;
    }
}

// A picture from its run-length list: "y x length colour" per run of
// non-black pixels, '#' lines being comments.
PixelGrid goldenPicture(const std::string& name) {
    std::ifstream in(std::string(MERIDIANA_TEST_DATA) + "/plot/" + name + ".rle");
    EXPECT_TRUE(in) << name;
    PixelGrid picture{};
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int y, x, length, colour;
        fields >> y >> x >> length >> colour;
        for (int i = 0; i < length; ++i) picture[y * pictureWidth + x + i] = static_cast<std::uint8_t>(colour);
    }
    return picture;
}

// The first few pixels that differ, for a readable failure.
std::string differences(const PixelGrid& got, const PixelGrid& want) {
    std::ostringstream out;
    int shown = 0, total = 0;
    for (int i = 0; i < pictureWidth * pictureHeight; ++i) {
        if (got[i] == want[i]) continue;
        if (shown++ < 8) out << " (" << i % pictureWidth << "," << i / pictureWidth << ") " << int(got[i]) << " not "
                             << int(want[i]) << ";";
        ++total;
    }
    out << " " << total << " pixels differ";
    return out.str();
}

int at(const PixelGrid& picture, int x, int y) { return picture[y * pictureWidth + x]; }

PixelGrid frameOnly() {
    PixelGrid picture{};
    for (int x = 0; x < pictureWidth; ++x) picture[x] = picture[199 * pictureWidth + x] = 1;
    for (int y = 0; y < pictureHeight; ++y) picture[y * pictureWidth] = picture[y * pictureWidth + 319] = 1;
    return picture;
}

TEST(DialPlot, GoldenPictures) {
    const struct {
        const char* golden;
        Site site;
    } cases[] = {
        {"south_wall", {45, 12, 90, 1}},
        {"south_east_wall", {45, 12, 45, 1}},
        {"south_west_wall", {45, 12, 135, 1}},
        {"southern_north_wall", {-34, 18.5f, 270, 2}},
    };
    for (const auto& c : cases) {
        PlotRun run;
        runPlot(run, c.site);
        ASSERT_FALSE(run.fault) << c.golden;
        // The finished picture is what the host shows at the one key wait.
        ASSERT_EQ(run.host.shownPictures.size(), 1u) << c.golden;
        ASSERT_TRUE(run.host.shownPictures[0]) << c.golden;
        const PixelGrid& shown = *run.host.shownPictures[0];
        const PixelGrid want = goldenPicture(c.golden);
        EXPECT_TRUE(shown == want) << c.golden << differences(shown, want);
        EXPECT_EQ(run.host.beeps, 1) << c.golden;
        EXPECT_EQ(run.key, "n") << c.golden;
        EXPECT_FALSE(run.raster.shown()) << c.golden;
        EXPECT_FALSE(run.console.graphicsShown()) << c.golden;
    }
}

TEST(DialPlot, SouthWallAtLatitude45) {
    PlotRun run;
    runPlot(run, {45, 12, 90, 1});
    ASSERT_FALSE(run.fault);
    const PixelGrid& picture = *run.host.shownPictures.at(0);

    EXPECT_EQ(run.plot.radialScreenX, 160.0f);
    EXPECT_LT(run.plot.radialScreenY, 21.2f);
    EXPECT_GT(run.plot.radialScreenY, 21.19f);
    // The radial point's ring right above the cross, its centre left black.
    EXPECT_EQ(at(picture, 159, 21), 2);
    EXPECT_EQ(at(picture, 161, 21), 2);
    EXPECT_EQ(at(picture, 160, 20), 2);
    EXPECT_EQ(at(picture, 160, 22), 2);
    EXPECT_EQ(at(picture, 160, 21), 0);
    for (int d = -4; d <= 4; ++d) {
        EXPECT_EQ(at(picture, 160 + d, 50), 2);
        EXPECT_EQ(at(picture, 160, 50 + d), 2);
    }

    // The winter point of each whole hour: an hour line starts there in
    // colour 2 at 8 to 16; at 6, 7, 17 and 18 the summer point lies on the
    // other side of the vertical and the point stays white.
    const struct {
        int hour, x, y;
    } winter[] = {{6, 42, 13},  {7, 91, 40},  {8, 115, 51},  {9, 130, 56},  {10, 141, 59},
                  {11, 150, 61}, {12, 158, 61}, {13, 167, 61}, {14, 175, 60}, {15, 186, 58},
                  {16, 199, 53}, {17, 218, 45}, {18, 253, 27}};
    for (const auto& w : winter) {
        const bool lineDrawn = w.hour >= 8 && w.hour <= 16;
        EXPECT_EQ(at(picture, w.x, w.y), lineDrawn ? 2 : 3) << w.hour;
    }
    // The summer point of 8 o'clock lies far off, at (-1943, 1385): the line
    // from (115, 51) meets the left edge at 1385 + round(-1334 * 1943 / 2058) = 126.
    EXPECT_EQ(at(picture, 0, 126), 2);
    EXPECT_EQ(at(picture, 0, 125), 1);
}

TEST(DialPlot, EquinoxInTheWallsPlaneIsSkipped) {
    // Longitude 15, time zone 1: the hour angle is exactly -90 at 6 and +90 at
    // 18 o'clock. At 18, the last clock time, the equinox point is not
    // computed, so it still holds the one of 17:45.
    PlotRun run;
    runPlot(run, {45, 15, 90, 1});
    ASSERT_FALSE(run.fault);
    DialState quarterTo = run.dial;
    quarterTo.clockTime = 17.75f;
    hourAngle(quarterTo);
    quarterTo.seasonIndex = 2;
    seasonDeclination(quarterTo, SeasonNumbering::Plot);
    ShadowPoint(quarterTo);
    EXPECT_EQ(run.plot.pointX[2], quarterTo.shadowX);
    EXPECT_EQ(run.plot.pointY[2], quarterTo.shadowY);
    EXPECT_EQ(run.plot.offScreenFlag, 0.0f);
    EXPECT_EQ(run.dial.clockTime, 18.25f);
}

TEST(DialPlot, StopsAtTheFirstHourLineOnTheEquator) {
    const struct {
        Site site;
        int errorNumber;
    } cases[] = {
        {{0, 12, 60, 1}, divisionByZero},  // radialYUnit is 0
        {{0, 15, 90, 1}, overflowError},   // radialXUnit is 0 too: 0 ÷ 0
    };
    for (const auto& c : cases) {
        PlotRun run;
        runPlot(run, c.site);
        ASSERT_TRUE(run.fault) << c.errorNumber;
        EXPECT_EQ(run.fault->errorNumber, c.errorNumber);
        EXPECT_EQ(run.fault->where.routine, static_cast<std::uint16_t>(Routine::DialPlot));
        EXPECT_EQ(run.fault->where.step, 0x0841);
        // The stop leaves the graphics screen up for the report.
        EXPECT_TRUE(run.console.graphicsShown());
        EXPECT_EQ(run.host.beeps, 0);
        EXPECT_EQ(run.dial.clockTime, 6.0f);
        const PixelGrid& picture = run.raster.pixels();
        for (int x = 0; x < pictureWidth; ++x) EXPECT_TRUE(at(picture, x, 0) == 1 && at(picture, x, 199) == 1) << x;
        for (int y = 0; y < pictureHeight; ++y) EXPECT_TRUE(at(picture, 0, y) == 1 && at(picture, 319, y) == 1) << y;
        EXPECT_EQ(at(picture, 164, 50), 2);
    }
    PlotRun run;
    runPlot(run, {0, 12, 60, 1});
    const PixelGrid want = goldenPicture("equator_stop");
    EXPECT_TRUE(run.raster.pixels() == want) << differences(run.raster.pixels(), want);
}

TEST(DialPlot, WallAzimuthZeroStopsRightAfterTheFrame) {
    PlotRun run;
    runPlot(run, {45, 12, 0, 1});
    ASSERT_TRUE(run.fault);
    EXPECT_EQ(run.fault->errorNumber, divisionByZero);
    EXPECT_EQ(run.fault->where.routine, static_cast<std::uint16_t>(Routine::UnitRadialPoint));
    EXPECT_EQ(run.fault->where.step, 1);
    EXPECT_TRUE(run.console.graphicsShown());
    EXPECT_TRUE(run.raster.pixels() == frameOnly()) << differences(run.raster.pixels(), frameOnly());
}

}  // namespace
}  // namespace meridiana
