// Which description drives the terminal: TERM's own, a VT220 one when TERM
// names nothing known here, none when the terminal cannot place the cursor.
#include "terminal/terminal_type.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace meridiana {
namespace {

struct Case {
    const char* term;
    std::optional<std::string> type;
};

TEST(TerminalType, TermsOwnDescriptionAFallbackOrLines) {
    const Case cases[] = {
        {"xterm-256color", "xterm-256color"},
        {"linux", "linux"},
        {"screen", "screen"},
        {nullptr, "vt220"},
        {"", "vt220"},
        {"no-such-terminal", "vt220"},
        {"dumb", std::nullopt},
    };
    // The descriptions are read the same whether or not fd is a terminal.
    const int fd = ::open("/dev/null", O_WRONLY);
    ASSERT_GE(fd, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(drivableTerminalType(c.term, fd), c.type) << (c.term ? c.term : "TERM unset");
    }
    ::close(fd);
}

}  // namespace
}  // namespace meridiana
