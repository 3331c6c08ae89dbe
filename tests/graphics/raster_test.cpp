/*
 * Draws on a raster and compares the set of every lit pixel with an expected set, so a stray pixel
 * fails a test just as a missing one does. Line endpoints, points and circle centres share one
 * route: a float is rounded to a 16-bit pixel coordinate, then what falls off the screen is
 * dropped or clipped. The rounding and the clipping are also tested on their own, with exact
 * numbers. Drawing needs graphics mode first; in text mode it faults.
 */
#include "graphics/raster.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <tuple>
#include <vector>

#include "core/fault.hpp"
#include "graphics/clipping.hpp"
#include "support/fault_of.hpp"

namespace meridiana {
namespace {

using Lit = std::set<std::tuple<int, int, int>>;  // x, y, colour

// Colour 0 counts as unlit, so a pixel drawn in colour 0 can't be told from one never drawn.
Lit litPixels(const Raster& raster) {
    Lit lit;
    for (int y = 0; y < pictureHeight; ++y) {
        for (int x = 0; x < pictureWidth; ++x) {
            if (raster.pixel(x, y) != 0) lit.insert({x, y, raster.pixel(x, y)});
        }
    }
    return lit;
}

// A fresh raster starts in text mode, where drawing raises illegalFunctionCall; the switch here
// gives each case an empty picture it may draw on.
Raster shownRaster() {
    Raster raster;
    raster.setGraphicsMode();
    return raster;
}

using testing::faultOf;

TEST(Raster, FrameBoxLightsExactlyTheOutermostPixelsInEitherCornerOrder) {
    Lit outline;
    // The four corners are inserted twice and the set keeps one of each: 2·320 + 2·200 − 4 = 1036
    // pixels.
    for (int x = 0; x < 320; ++x) outline.insert({x, 0, 1}), outline.insert({x, 199, 1});
    for (int y = 0; y < 200; ++y) outline.insert({0, y, 1}), outline.insert({319, y, 1});
    for (bool reversed : {false, true}) {
        Raster raster = shownRaster();
        if (reversed) raster.drawLine(319, 199, 0, 0, 1, true);
        else raster.drawLine(0, 0, 319, 199, 1, true);
        EXPECT_EQ(litPixels(raster), outline) << reversed;
    }
}

// The order of the expected points doesn't matter, since they go into a set before the comparison.
struct LineCase {
    const char* name;
    float x1, y1, x2, y2;
    std::vector<PixelPoint> expected;
};

// Both ends are included: row(100, 0, 100) is 101 pixels. With fromX above toX the row is empty.
std::vector<PixelPoint> row(int y, int fromX, int toX) {
    std::vector<PixelPoint> out;
    for (int x = fromX; x <= toX; ++x) out.push_back({x, y});
    return out;
}

std::vector<PixelPoint> join(std::vector<PixelPoint> a, const std::vector<PixelPoint>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Raster, LineCases) {
    // The minor coordinate steps once the line is a quarter pixel past the current one, not half.
    // From (0, 0) to (10, 1), y is 0.2 at x = 2 and stays 0, then 0.3 at x = 3 and becomes 1. In
    // the steep case x is exactly 0.25 at y = 1 and already steps. The case passing the corner
    // lies on x + y = −5, which no screen pixel satisfies, though neither end alone rules it out.
    const std::vector<LineCase> cases = {
        {"clipped at the left edge", -100, 100, 100, 100, row(100, 0, 100)},
        {"both ends left of the screen", -1, -5000, -30, 5000, {}},
        {"flat, quarter-pixel step", 0, 0, 10, 1, join(row(0, 0, 2), row(1, 3, 10))},
        {"flat, given backwards", 10, 1, 0, 0, join(row(0, 0, 2), row(1, 3, 10))},
        {"one pixel", 5, 5, 5, 5, {{5, 5}}},
        {"steep: a quarter past the middle steps", 0, 0, 1, 4, {{0, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
        {"vertical upward", 7, 3, 7, 0, {{7, 3}, {7, 2}, {7, 1}, {7, 0}}},
        {"passes the corner outside", -10, 5, 5, -10, {}},
        {"single coordinates rounded", 1.5f, 2.5f, 3.4f, 2.4f, row(2, 2, 3)},
    };
    for (const LineCase& c : cases) {
        Raster raster = shownRaster();
        raster.drawLine(c.x1, c.y1, c.x2, c.y2, 2, false);
        Lit expected;
        for (PixelPoint p : c.expected) expected.insert({p.x, p.y, 2});
        EXPECT_EQ(litPixels(raster), expected) << c.name;
    }
}

TEST(Clipping, EdgeCrossingsTruncateTheQuotientAndRoundTheRemainderAwayFromZero) {
    // Right edge first: t = 200·(−81)/(−240) = 67.5 rounds to 68, giving
    // (319, −32); then the top edge: q = −1, t = −27·32/132 → −7, giving (280, 0).
    auto clipped = clipLine({160, 100}, {400, -100});
    // In the three clipLine calls tested, the first point returned comes from the second argument,
    // so callers can't count on the order they passed.
    ASSERT_TRUE(clipped);
    EXPECT_EQ(clipped->first, (PixelPoint{280, 0}));
    EXPECT_EQ(clipped->second, (PixelPoint{160, 100}));
    // Both ends off the screen: the first endpoint is moved first.
    clipped = clipLine({-50, 10}, {370, 30});
    ASSERT_TRUE(clipped);
    // Left edge: 10 + 50·20/420 = 12.4, giving (0, 12). Right edge, from (370, 30) back to the
    // moved end: 30 − 51·18/370 = 27.5, where the remainder −2.48 rounds to −2 and gives 28.
    EXPECT_EQ(clipped->first, (PixelPoint{319, 28}));
    EXPECT_EQ(clipped->second, (PixelPoint{0, 12}));
}

TEST(Clipping, FarOffEndpointIsClippedAndDrawnInsteadOfStopping) {
    // The crossing of x = 0: 20000 + round(−19950·20000/20100) = 20000 − 19851 = 149.
    auto clipped = clipLine({100, 50}, {-20000, 20000});
    ASSERT_TRUE(clipped);
    EXPECT_EQ(clipped->first, (PixelPoint{0, 149}));
    EXPECT_EQ(clipped->second, (PixelPoint{100, 50}));

    Raster raster = shownRaster();
    raster.drawLine(100.0f, 50.0f, -20000.0f, 20000.0f, 2, false);
    const Lit lit = litPixels(raster);
    // From (100, 50) to (0, 149) the line spans 100 columns and 99 rows, so it has one pixel in
    // each of the columns 0 to 100.
    EXPECT_EQ(lit.size(), 101u);
    EXPECT_TRUE(lit.count({0, 149, 2}));
    EXPECT_TRUE(lit.count({100, 50, 2}));
}

// The screen test comes after rounding, and halves go to the even neighbour: 319.5 becomes 320 and
// is lost, while 318.5 becomes 318 and −0.5 becomes 0, both visible.
TEST(Raster, PlotPointOnlyOnTheScreen) {
    const struct {
        float x, y;
        bool lit;
        int px;
    } cases[] = {
        {-1, 50, false, 0}, {320, 50, false, 0}, {319.4f, 50, true, 319},
        {319.5f, 50, false, 0}, {318.5f, 50, true, 318}, {-0.5f, 50, true, 0},
    };
    for (const auto& c : cases) {
        Raster raster = shownRaster();
        raster.plotPoint(c.x, c.y, 3);
        const Lit lit = litPixels(raster);
        if (c.lit) EXPECT_EQ(lit, (Lit{{c.px, 50, 3}})) << c.x;
        else EXPECT_TRUE(lit.empty()) << c.x;
    }
}

// After rounding, the low 16 bits are read as a signed number: 65546 − 65536 = 10, and 32768
// becomes −32768. Only a value outside the 32-bit range faults. 2147483520 is the largest float
// below 2^31 and still wraps, to −128; the first two bad values are the nearest floats outside the
// range on either side.
TEST(Raster, CoordinateConversion) {
    const struct {
        float value;
        int pixel;
    } cases[] = {
        {160.5f, 160}, {161.5f, 162}, {-0.5f, 0}, {-1.5f, -2}, {2.5f, 2}, {-0.0f, 0},
        {32767.0f, 32767}, {32768.0f, -32768}, {65546.0f, 10}, {-65535.0f, 1},
        {-2147483648.0f, 0}, {2147483520.0f, -128},
    };
    for (const auto& c : cases) EXPECT_EQ(toPixelCoordinate(c.value), c.pixel) << c.value;
    for (float bad : {2147483648.0f, -2147483904.0f, std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_EQ(faultOf([&] { toPixelCoordinate(bad); }), overflowError) << bad;
    }
}

TEST(Raster, CoordinatesBeyondSixteenBitsWrapOntoTheScreen) {
    Raster raster = shownRaster();
    // 20 − 65536 = −65516 wraps back to 20, and the circle's centre at 131172 to 100.
    raster.plotPoint(65536.0f + 10, 20 - 65536.0f, 1);
    raster.drawCircle(131072.0f + 100, 100, 1, 2);
    EXPECT_EQ(litPixels(raster), (Lit{{10, 20, 1}, {99, 100, 2}, {101, 100, 2}, {100, 99, 2}, {100, 101, 2}}));
}

TEST(Raster, Circles) {
    Raster raster = shownRaster();
    raster.plotPoint(100, 100, 3);
    raster.drawCircle(100, 100, 1, 2);
    EXPECT_EQ(litPixels(raster), (Lit{{100, 100, 3}, {99, 100, 2}, {101, 100, 2}, {100, 99, 2}, {100, 101, 2}}));

    raster = shownRaster();
    raster.drawCircle(0, 0, 1, 2);
    // Of the four pixels of radius 1, (−1, 0) and (0, −1) are off the screen and are dropped one
    // by one; the circle is not refused.
    EXPECT_EQ(litPixels(raster), (Lit{{1, 0, 2}, {0, 1, 2}}));

    // These radii all round to 0, 0.5 by going to the even side, and a circle of radius 0 is its
    // centre alone.
    for (float small : {0.5f, 0.0f, 0.2f}) {
        raster = shownRaster();
        raster.drawCircle(50, 60, small, 1);
        EXPECT_EQ(litPixels(raster), (Lit{{50, 60, 1}})) << small;
    }

    // Radius 1.5 rounds to 2; the vertical offsets 1 and 2 scale to A(1) = 1, A(2) = 2.
    raster = shownRaster();
    raster.drawCircle(50, 50, 1.5f, 3);
    Lit ring;
    for (auto [dx, dy] : std::vector<std::pair<int, int>>{
             {2, 0}, {-2, 0}, {0, 2}, {0, -2}, {2, 1}, {2, -1}, {-2, 1}, {-2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}}) {
        ring.insert({50 + dx, 50 + dy, 3});
    }
    EXPECT_EQ(litPixels(raster), ring);

    // A large circle: its widest rows are squeezed by 213/256.
    raster = shownRaster();
    raster.drawCircle(160, 100, 80, 1);
    // Horizontal offsets are not squeezed: the circle reaches the full 80 pixels to each side but
    // only 67 up and down.
    EXPECT_EQ(raster.pixel(240, 100), 1);
    EXPECT_EQ(raster.pixel(80, 100), 1);
    EXPECT_EQ(raster.pixel(160, 100 - 67), 1);  // A(80) = (17040 + 128) / 256 = 67
    EXPECT_EQ(raster.pixel(160, 100 + 67), 1);
    EXPECT_EQ(raster.pixel(160, 100), 0);
}

TEST(Raster, Faults) {
    Raster textShown;
    EXPECT_EQ(faultOf([&] { textShown.plotPoint(1, 1, 1); }), illegalFunctionCall);
    EXPECT_EQ(faultOf([&] { textShown.drawLine(1, 1, 2, 2, 1, false); }), illegalFunctionCall);
    EXPECT_EQ(faultOf([&] { textShown.drawLine(1.0f, 1.0f, 2.0f, 2.0f, 1, true); }), illegalFunctionCall);
    EXPECT_EQ(faultOf([&] { textShown.drawCircle(1, 1, 1, 1); }), illegalFunctionCall);

    Raster raster = shownRaster();
    EXPECT_EQ(faultOf([&] { raster.drawCircle(10, 10, -1, 1); }), illegalFunctionCall);
    // Negative zero is refused although it equals 0, so the radius is judged by its sign bit.
    EXPECT_EQ(faultOf([&] { raster.drawCircle(10, 10, -0.0f, 1); }), illegalFunctionCall);
    // A radius doesn't wrap as coordinates do: 32767.5 rounds to 32768, beyond 16 bits, and
    // faults. For the radius just below, 0 means that no fault was raised.
    EXPECT_EQ(faultOf([&] { raster.drawCircle(10, 10, 32767.5f, 1); }), overflowError);
    EXPECT_EQ(faultOf([&] { raster.drawCircle(10, 10, 32767.0f, 1); }), 0);
    EXPECT_EQ(faultOf([&] { raster.plotPoint(3e9f, 0, 1); }), overflowError);
    EXPECT_EQ(faultOf([&] { raster.drawLine(0.0f, 0.0f, 1.0f, -3e9f, 1, false); }), overflowError);
}

TEST(Raster, ModesClearAndKeepThePicture) {
    Raster raster = shownRaster();
    raster.plotPoint(3, 4, 2);
    raster.setGraphicsMode();  // already shown: the picture stays
    EXPECT_EQ(raster.pixel(3, 4), 2);
    // Leaving for text mode and coming back is what empties the picture; asking for graphics mode
    // twice does not.
    raster.setTextMode();
    EXPECT_FALSE(raster.shown());
    raster.setGraphicsMode();
    EXPECT_TRUE(litPixels(raster).empty());
}

}  // namespace
}  // namespace meridiana
