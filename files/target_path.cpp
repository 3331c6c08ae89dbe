/*
 * Walks a path component by component, following symbolic links itself, and ends with the open
 * folder that holds the last name and whatever stands there. Components still to visit wait in a
 * queue, and a link's own components go in at its front, so links within links need no recursion.
 * Each step is taken relative to an open folder descriptor, so renaming a parent midway does not
 * move the walk elsewhere.
 */
#include "files/target_path.hpp"

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "core/translation.hpp"

namespace meridiana {

namespace {

// The kernel's own limit on the links of one path (ELOOP beyond it).
constexpr int maxLinks = 40;

// The components of a path, without the empty ones and ".": "a//b/./c" is
// a, b, c. A path ending in "/" names a folder: it ends in "." then.
std::deque<std::string> componentsOf(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }
    // With "a/", a is no longer last, so a missing a fails instead of becoming a file to be made.
    if (!path.empty() && path.back() == '/') parts.push_back(".");
    return parts;
}

// O_PATH needs no read permission on the folder itself.
Descriptor openRoot(bool absolute) { return Descriptor(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC)); }

std::optional<std::string> readLink(int folder, const std::string& name) {
    char text[PATH_MAX];
    const ssize_t n = ::readlinkat(folder, name.c_str(), text, sizeof text);
    if (n < 0) return std::nullopt;
    // readlinkat cuts long text silently, so a full buffer may hold only part of the name.
    if (n == static_cast<ssize_t>(sizeof text)) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return std::string(text, static_cast<std::size_t>(n));
}

// A link of /proc that names no path ("pipe:[1234]", "socket:[99]").
bool namesNoPath(int folder, const std::string& text) {
    struct statfs fs;
    return !text.starts_with('/') && text.find(':') != std::string::npos && ::fstatfs(folder, &fs) == 0 &&
           fs.f_type == PROC_SUPER_MAGIC;
}

// The number N of name in this process's /proc/self/fd, or -1 in any other folder.
int ownDescriptor(int folder, const std::string& name) {
    struct statfs fs;
    struct stat here, ours;
    // Nine digits at most keep std::stoi within int.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos || name.size() > 9) return -1;
    if (::fstatfs(folder, &fs) != 0 || fs.f_type != PROC_SUPER_MAGIC) return -1;
    if (::fstat(folder, &here) != 0 || ::stat("/proc/self/fd", &ours) != 0) return -1;
    return here.st_dev == ours.st_dev && here.st_ino == ours.st_ino ? std::stoi(name) : -1;
}

}  // namespace

std::string fileFailure(const std::string& path, const std::string& reason) { return "'" + path + "': " + reason; }
std::string fileFailure(const std::string& path, int error) { return fileFailure(path, std::strerror(error)); }

bool sharedFolder(const struct stat& folder) { return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH); }

// In a root-owned folder of mode 1777, a file of user 1001 is a stranger's to user 1000; one of
// root's or of user 1000's own is not.
bool strangerIn(const struct stat& folder, uid_t owner) {
    return sharedFolder(folder) && owner != ::geteuid() && owner != folder.st_uid;
}

std::variant<TargetName, std::string> findTarget(const std::string& path) {
    std::deque<std::string> rest = componentsOf(path);
    Descriptor folder = openRoot(path.starts_with('/'));
    if (!folder) return fileFailure(path, errno);
    if (rest.empty()) return fileFailure(path, EISDIR);  // "/" or "."
    int links = 0;
    while (!rest.empty()) {
        const std::string part = std::move(rest.front());
        rest.pop_front();
        const bool last = rest.empty();
        struct stat st;
        if (::fstatat(folder.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // Only the last name may be missing; a missing folder on the way is a failure.
            if (errno == ENOENT && last) return TargetName{std::move(folder), part, std::nullopt};
            return fileFailure(path, errno);
        }
        if (S_ISLNK(st.st_mode)) {
            // Counted over the whole walk, so two links naming each other stop at the 41st.
            if (++links > maxLinks) return fileFailure(path, ELOOP);
            struct stat here;
            if (::fstat(folder.get(), &here) == 0 && strangerIn(here, st.st_uid)) {
                return fileFailure(path, tr("collegamento simbolico di un altro utente in una cartella condivisa: non seguito"));
            }
            // Tried before the link's text is read: that text may be the old name of a file since
            // renamed or deleted, which the descriptor still reaches.
            if (const int fd = last ? ownDescriptor(folder.get(), part) : -1; fd >= 0) {
                struct stat opened;
                if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
                    return TargetName{std::move(folder), part, opened, false, fd};
                }
            }
            const auto text = readLink(folder.get(), part);
            if (!text) return fileFailure(path, errno);
            if (text->empty()) return fileFailure(path, ENOENT);
            if (namesNoPath(folder.get(), *text)) {
                if (!last) return fileFailure(path, ENOTDIR);
                struct stat opened;
                // Flags of 0 let the kernel follow the link to the open object, which its text
                // cannot do.
                if (::fstatat(folder.get(), part.c_str(), &opened, 0) != 0) return fileFailure(path, errno);
                return TargetName{std::move(folder), part, opened, true};
            }
            // A relative link continues from the folder that holds it, so only an absolute one
            // restarts at the root.
            if (text->starts_with('/')) folder = openRoot(true);
            if (!folder) return fileFailure(path, errno);
            const std::deque<std::string> named = componentsOf(*text);
            // For a/l/c with l naming ../x, the queue goes from c to .., x, c.
            rest.insert(rest.begin(), named.begin(), named.end());
            if (rest.empty()) return fileFailure(path, EISDIR);  // a link to "/" or "."
            continue;
        }
        if (last) return TargetName{std::move(folder), part, st};
        if (!S_ISDIR(st.st_mode)) return fileFailure(path, ENOTDIR);
        // O_NOFOLLOW makes this fail if a link has taken the folder's place since the fstatat
        // above.
        folder = Descriptor(::openat(folder.get(), part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder) return fileFailure(path, errno);
    }
    return fileFailure(path, EISDIR);  // unreachable: the last component returns
}

}  // namespace meridiana
