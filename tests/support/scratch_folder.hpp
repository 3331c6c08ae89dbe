#pragma once
// A folder of a test's own under the temporary folder, made by mkdtemp and
// removed with everything in it when the test is done. Its name is new to
// the system, not derived from the test or the process: tests of other
// builds, or of another process namespace sharing the temporary folder,
// never meet its files, and a test that stops halfway leaves nothing that a
// later one could read as its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace meridiana::testing {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = ::testing::TempDir() + "meridiana-test.XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "no scratch folder under " << ::testing::TempDir();
            return;
        }
        folder_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The path of a file in the folder.
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_;
};

}  // namespace meridiana::testing
