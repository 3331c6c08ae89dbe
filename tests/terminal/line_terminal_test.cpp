// The plain host on a terminal that cannot place the cursor: the screen goes
// out before the run waits for a typed line, and a wait for one key takes a
// whole line. Lines typed ahead are taken without a screen in between, as a
// pipe's bytes are.
#include "terminal/plain_host.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "app/run.hpp"
#include "core/fault.hpp"
#include "support/scratch_folder.hpp"

namespace meridiana {
namespace {

struct FinishedRun {
    int exitStatus;
    std::string output;
};

FinishedRun runWithLines(const std::string& keys, bool lineTerminal) {
    // A folder of its own: other builds may run this test at the same time.
    const testing::ScratchFolder folder;
    const std::string in = folder.path("keys"), out = folder.path("screens");
    std::FILE* keysFile = std::fopen(in.c_str(), "wb");
    std::fwrite(keys.data(), 1, keys.size(), keysFile);
    std::fclose(keysFile);
    const int inputFd = ::open(in.c_str(), O_RDONLY);
    const int outputFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    PlainHost host(inputFd, outputFd, lineTerminal, lineTerminal);
    int status = 0;
    try {
        status = runMeridiana(host);
    } catch (const RunStop& stop) {
        status = stop.exitStatus;
    }
    ::close(inputFd);
    ::close(outputFd);
    std::string output;
    std::FILE* screens = std::fopen(out.c_str(), "rb");
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, screens)) > 0;) output.append(chunk, n);
    std::fclose(screens);
    return {status, output};
}

TEST(LineTerminal, ThePromptComesFirstAndAKeyTakesItsLine) {
    // "nope" answers the plot question with its n; "ok" is the key of the
    // results screen and the empty line that of the table.
    const FinishedRun lines = runWithLines("45\n12\n90\n10\n1\nnope\nok\n\n", true);
    const FinishedRun keys = runWithLines("45\n12\n90\n10\n1\nn\n\n", false);
    ASSERT_EQ(keys.exitStatus, 0);
    EXPECT_EQ(lines.exitStatus, 0);
    // Before anything was typed, the entry screen up to the first prompt.
    const std::string firstPrompt = "LATITUDINE (x) =\n\f\n";
    const std::size_t end = lines.output.find(firstPrompt);
    ASSERT_NE(end, std::string::npos);
    const std::string before = lines.output.substr(0, end + firstPrompt.size());
    EXPECT_EQ(std::count(before.begin(), before.end(), '\f'), 1) << before;
    // Then the same screens as from a pipe: none between lines typed ahead.
    EXPECT_EQ(lines.output.substr(before.size()), keys.output);
}

}  // namespace
}  // namespace meridiana
