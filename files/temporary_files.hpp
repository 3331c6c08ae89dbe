#pragma once
// The temporary files of one write, and the signals that would leave them
// behind. While they exist, SIGINT, SIGTERM, SIGHUP and SIGQUIT remove them
// and then end the program by that signal, as it would have ended without
// them; a signal that is ignored (nohup) stays ignored. The handler only
// unlinks names made beforehand, which is async-signal-safe. SIGKILL cannot
// be caught: after it a file ".NAME.XXXXXX" may be left beside its target.
#include <cstddef>
#include <string>
#include <vector>

#include <signal.h>

namespace meridiana {

// The ending signals held off while it lives: the renames of a set of files
// go through whole, and a file is never made without being marked.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    ~EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

private:
    sigset_t before_;
};

// One at a time; it installs the handlers, and puts back what was there.
class TemporaryFiles {
public:
    // The most files one set may stage.
    static constexpr std::size_t capacity = 64;

    TemporaryFiles();
    // Removes every file not renamed.
    ~TemporaryFiles();
    TemporaryFiles(const TemporaryFiles&) = delete;
    TemporaryFiles& operator=(const TemporaryFiles&) = delete;

    // Makes the next file (its index is the number made before it): empty,
    // readable by this user alone, in folder beside name and named after it.
    // Returns its descriptor, or -1 and errno.
    int create(int folder, const std::string& name);
    // Gives file i the name it was made for: 0, or the errno of the rename.
    // Once renamed it is no temporary file any more.
    int rename(std::size_t i);

private:
    std::vector<std::string> targets_;
};

}  // namespace meridiana
