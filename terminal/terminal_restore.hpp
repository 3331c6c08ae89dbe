#pragma once
// Putting the terminal back as it was, on every way out: the normal end and
// the signals that end the process. The signal path uses only
// async-signal-safe calls on state prepared beforehand; the stop handler
// alone calls ncurses, as ncurses' own does, and only while the program
// sleeps in the key wait.
#include <string>
#include <string_view>

namespace meridiana {

// Remembers the terminal modes of the start. Call before anything changes them.
void saveTerminalModes(int fd);
// The bytes that undo what the program set on the screen (attributes, cursor,
// keypad and Alt modes, the alternate screen). Written by the signal path.
void setResetSequence(std::string_view bytes);
// Handlers for SIGTERM, SIGHUP, SIGQUIT, SIGINT and the crash signals: put the
// terminal back, then let the signal do what it would have done. One of the
// first four that the program was started with ignored (nohup) stays ignored.
void installRestoreHandlers();
// A stop from outside (SIGTSTP; Ctrl+Z is a key) is acted on only while the
// program waits for a key, never in the middle of a write: one that comes
// earlier waits for enterKeyWait. The handler takes ncurses' part of the
// terminal back with endwin and repaints on resume. What ncurses knows nothing
// of (the Alt mode, the cursor's shape, a picture) goes back with the stop
// sequence before it and is set again, the picture sent again, with the
// resume bytes after it. installStopHandler before ncurses starts, which then
// leaves the signal alone (and never ignores it while it writes); the resume
// bytes are set outside the key wait only.
void setStopSequence(std::string_view bytes);
void setResumeSequence(std::string bytes);
void installStopHandler();
// Around the blocking read of the keyboard.
void enterKeyWait() noexcept;
void leaveKeyWait() noexcept;
// The signal path's restore, for a caller that can no longer trust ncurses.
void restoreTerminalNow() noexcept;
// The normal end has restored the terminal: the signals' actions go back to
// those of the start.
void disarmRestore() noexcept;

}  // namespace meridiana
