#pragma once
// Writing a file whole or not at all: the bytes go to a temporary file in
// the target's folder, are flushed to the disk, and only then take the
// target's name. On any failure the temporary file is removed and an
// existing file of that name is left as it was. A symbolic link keeps
// pointing at the file it names, which is the one replaced; a device or a
// pipe (/dev/null, /dev/full) is written as it stands.
#include <optional>
#include <string>
#include <string_view>

namespace meridiana {

// "-" is standard output. Returns the failure as "'path': reason" (the
// system's own words), or nothing when the file is in place.
std::optional<std::string> writeFileWhole(const std::string& path, std::string_view bytes);

// The file a write to path replaces, once links and "." or ".." are
// resolved: the file's own path when it exists, else its folder's with its
// name; the path as given when its folder does not exist either (the write
// then fails on its own). Two paths that resolve alike name one file.
std::string resolvedPath(const std::string& path);

}  // namespace meridiana
