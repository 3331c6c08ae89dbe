// Whole runs checked against screens made by tests/app/reference_screens.py,
// which computes and lays them out without this program's code: for each
// <name>.keys in tests/data/screens the output must equal <name>.txt exactly.
#include <gtest/gtest.h>

#include <string>

#include "support/reference_data.hpp"
#include "support/scripted_run.hpp"

namespace meridiana {
namespace {

using testing::fileText;

const std::filesystem::path screensDir = testing::referenceDir("screens");

// What the plain host writes for the run: every screen that waits on a key,
// then the last screen unless it is blank, each closed by a form-feed line.
std::string plainOutput(const testing::ScriptedHost& host) {
    std::string out;
    for (const std::string& screen : host.keyScreens()) out += screen + "\f\n";
    const std::string last = host.finalSnapshot();
    if (!last.empty()) out += last + "\f\n";
    return out;
}

class ReferenceScreens : public ::testing::TestWithParam<std::string> {};

TEST_P(ReferenceScreens, RunShowsExactlyTheReferenceScreens) {
    const std::string keys = fileText(screensDir / (GetParam() + ".keys"));
    const std::string expected = fileText(screensDir / (GetParam() + ".txt"));
    ASSERT_FALSE(keys.empty());
    ASSERT_FALSE(expected.empty());
    const testing::ScriptedRun run = testing::runWith(keys);
    EXPECT_EQ(plainOutput(run.host), expected);
}

INSTANTIATE_TEST_SUITE_P(Sites, ReferenceScreens, ::testing::ValuesIn(testing::caseNames(screensDir, ".keys")),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace meridiana
