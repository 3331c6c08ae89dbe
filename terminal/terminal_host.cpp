#include "terminal/terminal_host.hpp"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <string>
#include <unistd.h>

#include "codec/escape_sequences.hpp"
#include "core/exit_status.hpp"
#include "core/fault.hpp"
#include "files/fd_io.hpp"
#include "graphics/braille.hpp"
#include "terminal/terminal_restore.hpp"
#include "terminal/terminal_type.hpp"
#include "terminal/terminfo.hpp"

namespace meridiana {

namespace {

using namespace sequences;

// How long the picture waits for the device attributes when they have not
// come by the time it is first shown.
constexpr std::chrono::milliseconds attributesWait{1000};

// The terminals of today speak UTF-8; a locale that does not would show the
// code page's pictures as question marks.
void useUtf8Characters() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool environmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::unique_ptr<TerminalHost> TerminalHost::open() {
    const std::optional<std::string> type = drivableTerminalType(std::getenv("TERM"), STDOUT_FILENO);
    if (!type) return nullptr;
    saveTerminalModes(STDIN_FILENO);
    useUtf8Characters();
    // In place before ncurses starts, which then leaves these signals to us.
    installRestoreHandlers();
    installStopHandler();
    if (newterm(type->c_str(), stdout, stdin) == nullptr) {
        disarmRestore();
        return nullptr;
    }
    // Default-initialised, not value-initialised: every member has its own
    // initialiser, and the two pictures' 64 KB of storage stay untouched
    // (no pages to fault in) until a picture is shown.
    std::unique_ptr<TerminalHost> host(new TerminalHost);
    host->setUp(*type == "linux");
    return host;
}

void TerminalHost::setUp(bool linuxConsole) {
    // Raw: Ctrl+C, Ctrl+S, Ctrl+Q and Ctrl+Z are keys, not signals or flow control.
    raw();
    noecho();
    nonl();  // Enter is carriage return, Ctrl+J line feed
    keys_.setUp(STDIN_FILENO, probe_);
    screen_.setUp(environmentSet("NO_COLOR"), linuxConsole);
    // Alt as Escape, and the keypad in the mode its described key strings are for.
    modesOn_ = std::string(altAsEscape) + terminfoString("smkx");
    keypadOff_ = terminfoString("rmkx");
    std::fflush(stdout);
    writeAll(STDOUT_FILENO, modesOn_);
    // In raw mode the replies are bytes among the keys, taken out by the
    // decoder whenever they come.
    probe_.start(STDOUT_FILENO);
    armRestoreSequences();
    setResumeSequence(modesOn_);
}

void TerminalHost::armRestoreSequences() {
    setResetSequence(terminfoString("sgr0") + screen_.cursorResetSequence() + std::string(altRestore) +
                     picture_.removeSequence() + keypadOff_ + terminfoString("cnorm") + terminfoString("rmcup"));
    setStopSequence(screen_.cursorResetSequence() + std::string(altRestore) + picture_.removeSequence() + keypadOff_);
}

void TerminalHost::decidePictureProtocol() {
    if (protocolDecided_) return;
    protocolDecided_ = true;
    if (probe_.awaitingAttributes()) {
        keys_.awaitReplies([this] { return !probe_.awaitingAttributes(); }, attributesWait);
    }
    picture_ = TerminalPicture(probe_.traits(STDOUT_FILENO));
    armRestoreSequences();
}

void TerminalHost::restore() {
    if (restored_) return;
    restored_ = true;
    picture_.remove();
    std::fflush(stdout);
    writeAll(STDOUT_FILENO, screen_.cursorResetSequence() + std::string(altRestore) + keypadOff_);
    endwin();
    disarmRestore();
}

void TerminalHost::show(const TextScreen& text, const PixelGrid* picture, WaitKind wait) {
    lastText_ = text;
    if (picture) {
        lastPicture_ = *picture;
    } else {
        lastPicture_.reset();
    }
    lastWait_ = wait;
    render();
}

void TerminalHost::render() {
    if (!screen_.fits()) {
        screen_.drawNotice();
        screen_.update(CursorShape::Hidden, 0, 0);
        return;
    }
    if (lastPicture_) {
        decidePictureProtocol();
        if (picture_.usesPixels()) {
            screen_.drawBlank();
            screen_.update(CursorShape::Hidden, 0, 0);
            picture_.send(*lastPicture_, COLS, LINES);
            pixelsUp_ = true;
            setResumeSequence(modesOn_ + picture_.resendSequence());
        } else {
            // A dot for each pixel once the window has the cells for it.
            // A dot for each pixel once the window has the cells for it; in
            // the 24 rows of a terminal without a 25th, dots 2 or 3 pixels tall.
            const bool fine = COLS >= fineBrailleColumns && LINES >= fineBrailleRows;
            screen_.drawPicture(fine ? terminalBraille(*lastPicture_, 1) : terminalBraille(*lastPicture_, 2, screen_.areaRows()));
            screen_.update(CursorShape::Hidden, 0, 0);
        }
        return;
    }
    if (pixelsUp_) {
        // Back from a picture ncurses never saw: every cell is sent again.
        picture_.remove();
        screen_.redrawAll();
        pixelsUp_ = false;
    }
    screen_.drawText(lastText_);
    const CursorShape shape = lastWait_ == WaitKind::Entry ? lastText_.cursorShape() : CursorShape::Hidden;
    screen_.update(shape, lastText_.cursorRow() - 1, std::min(lastText_.cursorColumn(), TextScreen::columns) - 1);
    // Back from a stop, the cursor takes its shape again.
    setResumeSequence(modesOn_ + screen_.cursorShapeSequence());
}

Key TerminalHost::waitKey() {
    for (;;) {
        // A stop is acted on here, between writes, and the picture follows it.
        enterKeyWait();
        const KeyboardEvent event = keys_.next();
        leaveKeyWait();
        switch (event.type) {
        case KeyboardEvent::Type::Resize:
            picture_.remove();
            screen_.resized();
            render();
            break;
        case KeyboardEvent::Type::Closed:
            throw RunStop{terminalLostExitStatus};
        case KeyboardEvent::Type::Press:
            // The run waits while the notice is up: a key there was not
            // meant for a screen the user cannot see. Ctrl+C, which the
            // notice names, ends the run.
            if (!screen_.fits()) {
                if (event.key == keys::ctrl('C')) throw RunStop{breakExitStatus};
                ::beep();
                break;
            }
            return event.key;
        }
    }
}

}  // namespace meridiana
