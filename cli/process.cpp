#include "cli/process.hpp"

#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <unistd.h>

#include "app/run.hpp"
#include "cli/user_locale.hpp"
#include "core/exit_status.hpp"
#include "core/translation.hpp"
#include "files/descriptor.hpp"
#include "files/fd_io.hpp"
#include "terminal/line_interrupt.hpp"
#include "terminal/plain_host.hpp"
#include "terminal/terminal_host.hpp"

namespace meridiana {

namespace {

// The keyboard a terminal and standard output not: standard output becomes
// the terminal, for the whole run to be seen while typing; the descriptor
// returned keeps the file, for the transcript. None when there is none to keep.
Descriptor takeTerminalForTranscript() {
    if (!::isatty(STDIN_FILENO) || ::isatty(STDOUT_FILENO)) return {};
    Descriptor transcript(::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3));
    if (!transcript) return {};
    const Descriptor terminal(::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!terminal || ::dup2(terminal.get(), STDOUT_FILENO) < 0) return {};
    return transcript;
}

// Standard output is the file again (for what comes after the run), once.
void giveBackOutput(Descriptor& transcript) {
    if (!transcript) return;
    ::dup2(transcript.get(), STDOUT_FILENO);
    transcript.reset();
}

// Gives standard output back however the run ends.
struct OutputBack {
    Descriptor& transcript;
    ~OutputBack() { giveBackOutput(transcript); }
};

}  // namespace

int runProgram(EnteredValues* entered) {
    Descriptor transcript = takeTerminalForTranscript();
    const OutputBack outputBack{transcript};
    std::unique_ptr<TerminalHost> terminal;
    if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) terminal = TerminalHost::open();
    // A terminal ncurses cannot drive: the file gets the screens alone.
    if (!terminal) giveBackOutput(transcript);
    try {
        if (terminal) {
            TranscriptHost withTranscript(*terminal, transcript.get());
            const int status = transcript ? runMeridiana(withTranscript, entered) : runMeridiana(*terminal, entered);
            terminal->restore();
            return status;
        }
        // A terminal that ncurses cannot drive gets the screens as lines.
        const bool lineInput = ::isatty(STDIN_FILENO), console = lineInput && ::isatty(STDOUT_FILENO);
        if (lineInput) catchLineInterrupts();
        PlainHost plain(STDIN_FILENO, STDOUT_FILENO, lineInput, console);
        return runMeridiana(plain, entered);
    } catch (const OutputFailure& failure) {
        if (terminal) terminal->restore();
        sayError(trf("meridiana: impossibile scrivere gli schermi: %s", {failure.what()}));
        return outputFailureExitStatus;
    } catch (const std::exception& e) {
        // The terminal first, so the message lands on the user's own screen.
        if (terminal) terminal->restore();
        sayError(trf("meridiana: errore interno: %s", {e.what()}));
        return internalErrorExitStatus;
    }
}

}  // namespace meridiana
