// The terminal goes away under a waiting run: the run ends at once with
// status 129 instead of spinning on a dead keyboard.
#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads the terminal until text shows up; false if it never does.
bool readUntil(int master, const std::string& text) {
    std::string seen;
    while (seen.find(text) == std::string::npos) {
        pollfd in{master, POLLIN, 0};
        if (::poll(&in, 1, 10000) <= 0) return false;  // a bound, not a timing
        char chunk[4096];
        const ssize_t n = ::read(master, chunk, sizeof chunk);
        if (n <= 0) return false;
        seen.append(chunk, static_cast<std::size_t>(n));
    }
    return true;
}

TEST(TerminalHost, ClosedTerminalEndsTheRunWithStatus129) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The shell leads the session and takes the hangup signal; the
        // program learns of the loss from its next read, as a program in
        // the background of a closed terminal does.
        ::execl("/bin/sh", "sh", "-c", "trap '' HUP; TERM=screen \"$0\"; exit $?", MERIDIANA_BINARY,
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_TRUE(readUntil(master, "LATITUDINE (x) ="));
    ::close(master);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 129);
}

}  // namespace
