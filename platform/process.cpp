#include "platform/process.hpp"

#include <cstdio>
#include <exception>
#include <unistd.h>

#include "app/run.hpp"
#include "platform/fd_io.hpp"
#include "platform/plain_host.hpp"
#include "platform/terminal_host.hpp"

namespace meridiana {

namespace {

// The status of a run that ended on a fault of the program itself.
constexpr int internalErrorExitStatus = 70;

}  // namespace

int runProgram() {
    const bool console = ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
    std::unique_ptr<TerminalHost> terminal;
    if (console) terminal = TerminalHost::open();
    try {
        if (terminal) {
            const int status = runMeridiana(*terminal);
            terminal->restore();
            return status;
        }
        // A terminal that ncurses cannot drive gets the screens as lines.
        PlainHost plain(STDIN_FILENO, STDOUT_FILENO, ::isatty(STDIN_FILENO) != 0, console);
        return runMeridiana(plain);
    } catch (const OutputFailure& failure) {
        if (terminal) terminal->restore();
        std::fprintf(stderr, "meridiana: impossibile scrivere gli schermi: %s\n", failure.what());
        return outputFailureExitStatus;
    } catch (const std::exception& e) {
        // The terminal first, so the message lands on the user's own screen.
        if (terminal) terminal->restore();
        std::fprintf(stderr, "meridiana: errore interno: %s\n", e.what());
        return internalErrorExitStatus;
    }
}

}  // namespace meridiana
