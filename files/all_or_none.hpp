#pragma once
// Writing a set of named files whole, all or none. The caller makes every
// file's bytes first. Each file that can be replaced is then written to a
// temporary file beside it and flushed to the disk; only when every one is
// there do they take their names, a rename each, with the ending signals
// held off. A failure before the first rename leaves every file as it was
// and no temporary file behind. A rename that fails after another went
// through is the one failure that cannot be undone: the report says which
// files are new and which are as they were.
//
// Files that cannot be staged are written as they stand, after the renames:
// the file standard output already has open (through descriptor 1, so an
// append stays an append), a file another descriptor has open and named
// through /proc/self/fd (as /dev/stderr is), a pipe, a character device. A pipe or a device
// is opened before anything is written, and without waiting: a pipe nobody
// reads is refused. A link is followed to the file it names, which is the
// one replaced or made, and the link stays; see target_path.hpp for the
// links of shared folders. A file of another user in a shared folder is not
// replaced (the rule of the kernel's protected_regular).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meridiana {

struct FileToWrite {
    std::string path;  // "-" is standard output
    std::string_view bytes;
    // When set, writes the file's content to the open descriptor instead of
    // bytes (a large document drawn straight into its temporary file);
    // returns 0 or the errno of the failure.
    std::function<int(int fd)> draw;
};

struct WriteFailure {
    std::string reason;                   // "'path': reason"
    std::vector<std::string> written;     // already new when it failed
    std::vector<std::string> notWritten;  // as they were
};

std::optional<WriteFailure> writeAllOrNone(const std::vector<FileToWrite>& files);

// Whether two paths would write one file: "-" and /dev/stdout, a link and
// the file it names (one still to be made too), two hard links of a file.
// A path that leads nowhere names no file; its write fails on its own.
bool namesOneFile(const std::string& a, const std::string& b);

}  // namespace meridiana
