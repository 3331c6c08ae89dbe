// The terminal goes away under a waiting run: the run ends at once with
// status 129 instead of spinning on a dead keyboard.
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/pty_output.hpp"

namespace {

TEST(TerminalHost, ClosedTerminalEndsTheRunWithStatus129) {
    winsize size = meridiana::testing::terminalWindow();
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
    meridiana::testing::PtyOutput output;
    output.attach(master);
    ASSERT_TRUE(output.shows("LATITUDINE (x) ="));
    ::close(master);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 129);
}

}  // namespace
