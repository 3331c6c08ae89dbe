// Signals from outside a run on a terminal: a stop while the picture is being
// written, a hang-up the run was started to ignore, and the interrupt a
// terminal in line mode makes of Ctrl+C.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <stdlib.h>
#include <termios.h>
#include <thread>

#include "support/pty_run.hpp"

namespace meridiana {
namespace {

using testing::PtyOptions;
using testing::PtyRun;

constexpr std::string_view dialKeys = "45\r12\r90\r10\r1\r";

// Waits (boundedly) until the process sleeps inside a write: its output is
// held up by the terminal.
bool blockedInWrite(pid_t pid) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(testing::hungRunMs);
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream syscall("/proc/" + std::to_string(pid) + "/syscall");
        std::string number;
        syscall >> number;
        if (number == "1") return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // between looks only
    }
    return false;
}

// The sixel string starting at `at`: up to its terminator, with no escape
// inside (a sixel string holds none).
bool wholeSixelAt(const std::string& output, std::size_t at) {
    if (at == std::string::npos) return false;
    const std::size_t nextEscape = output.find('\x1b', at + 2);
    return nextEscape != std::string::npos && output.compare(nextEscape, 2, "\x1b\\") == 0;
}

TEST(TerminalSignals, AStopWhileThePictureIsWrittenWaitsForItAndSendsItAgainOnResume) {
    PtyOptions sixelTerminal;
    sixelTerminal.attributesReply = "\x1b[?62;4c";
    PtyRun run(sixelTerminal);
    ASSERT_NE(run.readUntil("LATITUDINE (x) ="), std::string::npos);
    run.send(dialKeys);
    ASSERT_NE(run.readUntil("(s/n)"), std::string::npos);
    // The terminal stops taking output: the run blocks in its next write,
    // the one of the picture's screen, and the stop comes then.
    const int slave = ::open(::ptsname(run.master()), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    ASSERT_EQ(::tcflow(slave, TCOOFF), 0);
    const std::size_t question = run.output().size();
    run.send("s");
    ASSERT_TRUE(blockedInWrite(run.pid()));
    ::kill(run.pid(), SIGTSTP);
    ASSERT_EQ(::tcflow(slave, TCOON), 0);
    ::close(slave);

    // The stop leaves the alternate screen last; the picture came before it, whole.
    const std::size_t stopped = run.readUntil("\x1b[?1049l", question);
    ASSERT_NE(stopped, std::string::npos);
    ASSERT_TRUE(run.waitStopped());
    const std::size_t first = run.output().find("\x1bP", question);
    EXPECT_LT(first, stopped) << "no picture before the stop";
    EXPECT_TRUE(wholeSixelAt(run.output(), first)) << "the stop broke into the picture";

    ::kill(run.pid(), SIGCONT);
    const std::size_t again = run.readUntil("\x1bP", stopped);
    ASSERT_NE(again, std::string::npos) << "the picture was not sent again";
    ASSERT_NE(run.readUntil("\x1b\\", again), std::string::npos);
    EXPECT_TRUE(wholeSixelAt(run.output(), again));
    EXPECT_EQ(run.output().substr(again, 200), run.output().substr(first, 200));

    // The run goes on: the results and the table, a key each.
    run.send("xxx");
    EXPECT_EQ(run.exitStatus(), 0);
}

TEST(TerminalSignals, AHangUpIgnoredAtTheStartStaysIgnored) {
    PtyOptions nohup;
    nohup.ignoreHangUp = true;
    PtyRun run(nohup);
    ASSERT_NE(run.readUntil("LATITUDINE (x) ="), std::string::npos);
    ::kill(run.pid(), SIGHUP);
    // Delivered before the key is read: the run takes the key if it lives.
    run.send("4");
    ASSERT_NE(run.readUntil("4"), std::string::npos);
    run.send("\x03");
    ASSERT_NE(run.readUntil("Premere un tasto per tornare al sistema"), std::string::npos);
    run.send("x");
    EXPECT_EQ(run.exitStatus(), 130);
}

TEST(TerminalSignals, CtrlCInTheTerminalsLineModeIsTheBreakKey) {
    PtyOptions dumb;
    dumb.environment = {"TERM=dumb", "LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
    PtyRun run(dumb);
    ASSERT_NE(run.readUntil("LATITUDINE (x) ="), std::string::npos);
    run.send("45\r");
    const std::size_t prompt = run.readUntil("LONGITUDINE (x) =");
    ASSERT_NE(prompt, std::string::npos);
    run.send("\x03");  // the terminal sends SIGINT
    ASSERT_NE(run.readUntil("LONGITUDINE (x) = *Interruzione*", prompt), std::string::npos);
    ASSERT_NE(run.readUntil("Premere un tasto per tornare al sistema", prompt), std::string::npos);
    run.send("\r");
    EXPECT_EQ(run.exitStatus(), 130);
}

}  // namespace
}  // namespace meridiana
