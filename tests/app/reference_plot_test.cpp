// Whole dial plots checked against pictures made by tests/app/reference_plot.py,
// which draws them without this program's code. Each <name>.rle in
// tests/data/plot_reference names its site ("# site: latitude longitude
// wallAzimuth timeZone") and how the plot ends ("# end: key wait" or
// "# end: stop N at RRRR:SSSS"); the picture at the key wait, or as the
// stop leaves it, must match every pixel.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "support/plot_run.hpp"
#include "support/reference_data.hpp"

namespace meridiana {
namespace {

const std::filesystem::path pictureDir = testing::referenceDir("plot_reference");

struct ReferenceCase {
    testing::PlotSite site{};
    std::string end;  // "key wait" or "stop N at RRRR:SSSS"
    PixelGrid picture{};
};

// The value after "# <key>: " in the file's header, or "".
std::string headerValue(const std::string& text, const std::string& key) {
    std::istringstream in(text);
    const std::string prefix = "# " + key + ": ";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    return "";
}

ReferenceCase readCase(const std::string& name) {
    const std::string text = testing::fileText(pictureDir / (name + ".rle"));
    ReferenceCase c;
    // The site as typed, read as the entry reads a short decimal: to the
    // nearest double, then to the nearest single (not strtof's one rounding).
    std::istringstream site(headerValue(text, "site"));
    std::string latitude, longitude, wallAzimuth, timeZone;
    site >> latitude >> longitude >> wallAzimuth >> timeZone;
    EXPECT_FALSE(timeZone.empty()) << name << ": no site line";
    const auto typed = [](const std::string& t) { return static_cast<float>(std::strtod(t.c_str(), nullptr)); };
    c.site = {typed(latitude), typed(longitude), typed(wallAzimuth), typed(timeZone)};
    c.end = headerValue(text, "end");
    std::istringstream runs(text);
    c.picture = testing::pictureFromRuns(runs);
    return c;
}

// How a run ended, in the words of the reference's header.
std::string endOf(const testing::PlotRun& run) {
    if (!run.fault) return "key wait";
    char text[40];
    std::snprintf(text, sizeof text, "stop %d at %04X:%04X", run.fault->errorNumber, run.fault->where.routine,
                  run.fault->where.step);
    return text;
}

class ReferencePlot : public ::testing::TestWithParam<std::string> {};

TEST_P(ReferencePlot, EveryPixelMatchesTheReference) {
    const ReferenceCase want = readCase(GetParam());
    testing::PlotRun run;
    testing::runPlot(run, want.site);
    ASSERT_EQ(endOf(run), want.end);
    // A finished plot is judged as the host shows it at its one key wait;
    // a stopped one as the stop leaves the raster.
    const PixelGrid* got = &run.raster.pixels();
    if (!run.fault) {
        ASSERT_EQ(run.host.shownPictures.size(), 1u);
        ASSERT_TRUE(run.host.shownPictures[0]);
        got = &*run.host.shownPictures[0];
        // The bell once, the one key taken, and the text screen back.
        EXPECT_EQ(run.host.beeps, 1);
        EXPECT_EQ(run.key, "n");
        EXPECT_FALSE(run.raster.shown());
        EXPECT_FALSE(run.console.graphicsShown());
    }
    EXPECT_TRUE(*got == want.picture) << testing::pictureDifferences(*got, want.picture);
}

INSTANTIATE_TEST_SUITE_P(Sites, ReferencePlot, ::testing::ValuesIn(testing::caseNames(pictureDir, ".rle")),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace meridiana
