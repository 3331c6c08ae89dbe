#pragma once
// Where a write to a path lands: the folder and the name that the path's
// last link leads to, found one component at a time as the kernel finds
// them, so that every link is judged before it is followed and the folder
// stays open while a file is made in it.
//
// In a folder that anyone may write to and that has the sticky bit (/tmp
// and its like), a link owned by someone other than the folder's owner and
// the user running the program is not followed: followed by root, it could
// lead to any file on the system. (The kernel's protected_symlinks applies
// the same rule when it is switched on.)
#include <optional>
#include <string>
#include <sys/stat.h>
#include <variant>

#include "files/descriptor.hpp"

namespace meridiana {

struct TargetName {
    Descriptor folder;  // opened with O_PATH: for the *at() calls
    std::string name;   // a name in folder, never a link
    std::optional<struct stat> existing;  // what the name holds, if anything
    // Reached through a link of the process files (/proc/self/fd/2 naming a
    // pipe) that names no path: only the kernel can open it, by folder and name.
    bool processLink = false;
    // Reached through a link of this process's own descriptors to a regular
    // file (/proc/self/fd/N, where /dev/stderr and /dev/fd/N lead): N, to be
    // written through as it was opened, so that "2>>log" stays an append.
    int descriptor = -1;
};

// The target, or why there is none: "'path': reason", the system's reason
// (a missing folder, a link that loops) or the refusal of a stranger's link.
std::variant<TargetName, std::string> findTarget(const std::string& path);

// A folder anyone may write to, with the sticky bit.
bool sharedFolder(const struct stat& folder);
// In a shared folder: the owner of a link or file is neither the folder's
// owner nor the user running the program.
bool strangerIn(const struct stat& folder, uid_t owner);

// "'path': reason", the form of every failure of a file.
std::string fileFailure(const std::string& path, const std::string& reason);
std::string fileFailure(const std::string& path, int error);

}  // namespace meridiana
