#include "app/dial_plot.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/fault.hpp"
#include "geometry/dial_geometry.hpp"
#include "support/plot_run.hpp"
#include "support/reference_data.hpp"

namespace meridiana {
namespace {

using testing::PlotRun;
using testing::pictureDifferences;
using testing::runPlot;

PixelGrid referencePicture(const std::string& name) {
    return testing::pictureFromFile((testing::referenceDir("plot_reference") / (name + ".rle")).string());
}

int at(const PixelGrid& picture, int x, int y) { return picture[y * pictureWidth + x]; }

PixelGrid frameOnly() {
    PixelGrid picture{};
    for (int x = 0; x < pictureWidth; ++x) picture[x] = picture[199 * pictureWidth + x] = 1;
    for (int y = 0; y < pictureHeight; ++y) picture[y * pictureWidth] = picture[y * pictureWidth + 319] = 1;
    return picture;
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
    EXPECT_EQ(run.plot.pointX[equinoxDay], quarterTo.shadowX);
    EXPECT_EQ(run.plot.pointY[equinoxDay], quarterTo.shadowY);
    EXPECT_EQ(run.plot.offScreenFlag, 0.0f);
    EXPECT_EQ(run.dial.clockTime, 18.25f);
}

TEST(DialPlot, StopsAtTheFirstHourLineOnTheEquator) {
    const struct {
        testing::PlotSite site;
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
    const PixelGrid want = referencePicture("equator_stop");
    EXPECT_TRUE(run.raster.pixels() == want) << pictureDifferences(run.raster.pixels(), want);
}

TEST(DialPlot, WallAzimuthZeroStopsRightAfterTheFrame) {
    PlotRun run;
    runPlot(run, {45, 12, 0, 1});
    ASSERT_TRUE(run.fault);
    EXPECT_EQ(run.fault->errorNumber, divisionByZero);
    EXPECT_EQ(run.fault->where.routine, static_cast<std::uint16_t>(Routine::UnitRadialPoint));
    EXPECT_EQ(run.fault->where.step, 1);
    EXPECT_TRUE(run.console.graphicsShown());
    EXPECT_TRUE(run.raster.pixels() == frameOnly()) << pictureDifferences(run.raster.pixels(), frameOnly());
}

}  // namespace
}  // namespace meridiana
