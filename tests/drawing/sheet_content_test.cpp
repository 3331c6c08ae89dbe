// What of a drawing meets a piece of wall: worked by hand on small figures.
#include "drawing/sheet_content.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace meridiana {
namespace {

// A zigzag x = 0, 3, 6, 9, 12 at y = 0, 4, 0, 4, 0: five points, four
// segments of 5 cm each (a 3-4-5 triangle).
Polyline zigzag() { return {LineKind::DateLine, "z", true, {{0, 0}, {3, 4}, {6, 0}, {9, 4}, {12, 0}}}; }

void expectRuns(const std::vector<LineRun>& runs, const std::vector<LineRun>& expected) {
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, expected[i].first);
        EXPECT_EQ(runs[i].last, expected[i].last);
        EXPECT_DOUBLE_EQ(runs[i].lengthBeforeCm, expected[i].lengthBeforeCm);
    }
}

TEST(SheetContent, ARunIsTheSegmentsThatReachTheWallWithTheLineBeforeIt) {
    struct Case {
        WallArea area;
        std::vector<LineRun> runs;
    };
    const Case cases[] = {
        {{-1, 5, 13, -1}, {{0, 4, 0}}},                // the whole line
        {{4, 5, 5, -1}, {{1, 2, 5}}},                  // the second segment's middle only
        {{5, 0.5, 7, -1}, {{1, 3, 5}}},                // the middle low, touched by both its segments
        {{-1, 3.5, 13, 0.5}, {{0, 4, 0}}},             // a band every segment crosses
        {{20, 5, 30, -1}, {}},                         // beside it
        {{1.6, 4, 4.4, 2.5}, {{0, 2, 0}}},             // the first peak, touched by both its segments
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.area.left << " " << c.area.top << " " << c.area.right << " " << c.area.bottom);
        const std::vector<LineRun> runs = runsMeeting(zigzag(), c.area);
        expectRuns(runs, c.runs);
    }
    // A U whose foot alone is in the wall: two runs, the second after the
    // 10 cm side and the 10 cm base.
    const Polyline u{LineKind::DateLine, "u", false, {{0, 0}, {0, 10}, {10, 10}, {10, 0}}};
    expectRuns(runsMeeting(u, {-1, 1, 11, -1}), {{0, 1, 0}, {2, 3, 20}});
}

TEST(SheetContent, ADrawingMeetsAWallThroughAnyOfItsParts) {
    Drawing d;
    d.lines.push_back({LineKind::HourLine, "hour-12", false, {{0, 0}, {0, -10}}});
    d.marks.push_back({MarkKind::GnomonFoot, {20, 0}});                  // a cross of 5 mm arms
    d.labels.push_back({LabelKind::Hour, {40, 0}, "12", 1, "hour-12"});  // about 1.2 cm wide, 1 cm tall
    EXPECT_TRUE(drawingMeets(d, {-1, 1, 1, -1}));
    EXPECT_FALSE(drawingMeets(d, {1, 1, 19, -11}));
    EXPECT_TRUE(drawingMeets(d, {20.4, 1, 21, -1}));   // the cross's arm
    EXPECT_FALSE(drawingMeets(d, {20.6, 1, 21, -1}));
    EXPECT_TRUE(drawingMeets(d, {40.5, 1, 41, -1}));   // the label's text
    EXPECT_FALSE(drawingMeets(d, {41, 1, 42, -1}));
}

// The index answers as the plain search over the whole line: a spiral of
// 2,000 points, long enough for many chunks, against a grid of sheets.
TEST(SheetContent, TheIndexFindsTheSameRunsAsTheWholeLine) {
    Drawing d;
    Polyline spiral{LineKind::Analemma, "s", true, {}};
    for (int i = 0; i < 2000; ++i) {
        const double a = i * 0.01, r = 1 + i * 0.02;
        spiral.points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    d.lines.push_back(spiral);
    const SheetIndex index(d);
    int compared = 0;
    for (double x = -45; x < 45; x += 7) {
        for (double y = -45; y < 45; y += 9) {
            const WallArea sheet{x, y + 9, x + 7, y};
            const std::vector<LineRun> plain = runsMeeting(spiral, sheet);
            expectRuns(index.runs(0, sheet), plain);
            EXPECT_EQ(index.meets(sheet), drawingMeets(d, sheet));
            compared += static_cast<int>(plain.size());
        }
    }
    EXPECT_GT(compared, 50);
}

}  // namespace
}  // namespace meridiana
