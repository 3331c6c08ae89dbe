#pragma once
// Putting the terminal back as it was, on every way out: the normal end and
// the signals that end the process. The signal path uses only
// async-signal-safe calls on state prepared beforehand.
#include <string_view>

namespace meridiana {

// Remembers the terminal modes of the start. Call before anything changes them.
void saveTerminalModes(int fd);
// The bytes that undo what the program set on the screen (attributes, cursor,
// keypad and Alt modes, the alternate screen). Written by the signal path.
void setResetSequence(std::string_view bytes);
// Handlers for SIGTERM, SIGHUP, SIGQUIT, SIGINT and the crash signals: put the
// terminal back, then let the signal do what it would have done.
void installRestoreHandlers();
// A stop from outside (SIGTSTP; Ctrl+Z is a key): ncurses puts its part of
// the terminal back and redraws the text on resume. What it knows nothing of
// (the Alt mode, the cursor's shape, a picture) goes back with the stop
// sequence before it and is set again with the resume sequence after it.
// wrapStopHandler after ncurses is up.
void setStopSequence(std::string_view bytes);
void setResumeSequence(std::string_view bytes);
void wrapStopHandler();
// The signal path's restore, for a caller that can no longer trust ncurses.
void restoreTerminalNow() noexcept;
// The normal end has restored the terminal: the handlers go back to default.
void disarmRestore() noexcept;

}  // namespace meridiana
