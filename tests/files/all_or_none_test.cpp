// The all-or-none writer in process, on a scratch folder: a file drawn into
// its descriptor, a failure while staging that leaves every file as it was,
// and a rename that fails after another went through, reported as it is.
// (The run through the binary, with signals, pipes, links and shared
// folders, is tests/cli/file_writing_test.py.)
#include "files/all_or_none.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

#include "support/reference_data.hpp"

namespace meridiana {
namespace {

namespace fs = std::filesystem;

class AllOrNone : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "all_or_none.XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    void writeOld(const std::string& name) const { std::ofstream(path(name), std::ios::binary) << "old"; }
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) found.insert(entry.path().filename().string());
        return found;
    }

    fs::path folder;
};

TEST_F(AllOrNone, ADrawnFileHoldsWhatWasDrawn) {
    const std::vector<FileToWrite> files{
        {path("drawn.pdf"), {}, [](int fd) { return ::write(fd, "%PDF", 4) == 4 ? 0 : errno; }},
        {path("plain.csv"), "a,b\r\n", {}}};
    EXPECT_EQ(writeAllOrNone(files), std::nullopt);
    EXPECT_EQ(testing::fileText(path("drawn.pdf")), "%PDF");
    EXPECT_EQ(testing::fileText(path("plain.csv")), "a,b\r\n");
    EXPECT_EQ(names(), (std::set<std::string>{"drawn.pdf", "plain.csv"}));
}

TEST_F(AllOrNone, AFailureWhileStagingLeavesEveryFileAsItWas) {
    writeOld("first.svg");
    writeOld("second.csv");
    const std::vector<FileToWrite> files{{path("first.svg"), "new", {}},
                                         {path("second.csv"), {}, [](int) { return ENOSPC; }}};
    const auto failure = writeAllOrNone(files);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->reason, "'" + path("second.csv") + "': No space left on device");
    EXPECT_TRUE(failure->written.empty());
    EXPECT_EQ(failure->notWritten, (std::vector<std::string>{path("first.svg"), path("second.csv")}));
    EXPECT_EQ(testing::fileText(path("first.svg")), "old");
    EXPECT_EQ(testing::fileText(path("second.csv")), "old");
    EXPECT_EQ(names(), (std::set<std::string>{"first.svg", "second.csv"}));
}

TEST_F(AllOrNone, ARenameThatFailsAfterAnotherSaysWhatIsNewAndWhatIsNot) {
    writeOld("first.svg");
    // While the second file is staged its name becomes a folder, as another
    // program could make it: the first rename goes through, the second cannot.
    const std::string second = path("second.csv");
    const std::vector<FileToWrite> files{
        {path("first.svg"), "new", {}},
        {second, {}, [&](int fd) { return fs::create_directory(second) && ::write(fd, "x", 1) == 1 ? 0 : EIO; }},
        {"/dev/null", "in place", {}}};
    const auto failure = writeAllOrNone(files);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->reason, "'" + second + "': Is a directory");
    EXPECT_EQ(failure->written, std::vector<std::string>{path("first.svg")});
    EXPECT_EQ(failure->notWritten, (std::vector<std::string>{second, "/dev/null"}));
    EXPECT_EQ(testing::fileText(path("first.svg")), "new");
    EXPECT_EQ(names(), (std::set<std::string>{"first.svg", "second.csv"}));
    EXPECT_TRUE(fs::is_empty(second));
}

}  // namespace
}  // namespace meridiana
