#include "files/safe_file.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/fd_io.hpp"

namespace meridiana {

namespace {

// The folder of a path and its last component: "a/b.svg" is "a" and "b.svg".
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
std::string nameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string failure(const std::string& path, int error) { return "'" + path + "': " + std::strerror(error); }

// The mode of the file replaced, or the one a new file gets from the
// process's umask.
mode_t modeFor(const struct stat* replaced) {
    if (replaced) return replaced->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The new name itself reaches the disk with its folder.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A target that is no regular file (a device such as /dev/null or /dev/full,
// a pipe) takes the bytes as they come: renaming a file over it would put a
// plain file in place of the device.
std::optional<std::string> writeInPlace(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return failure(path, errno);
    errno = 0;
    int error = writeAll(fd, bytes) ? 0 : (errno ? errno : EIO);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return failure(path, error);
    return std::nullopt;
}

}  // namespace

std::string resolvedPath(const std::string& path) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved)) return resolved;
    const std::string folder = folderOf(path);
    if (!::realpath(folder.c_str(), resolved)) return path;
    return std::string(resolved) + "/" + nameOf(path);
}

std::optional<std::string> writeFileWhole(const std::string& path, std::string_view bytes) {
    if (path == "-") {
        if (!writeAll(STDOUT_FILENO, bytes)) return failure("standard output", errno);
        return std::nullopt;
    }
    if (path.empty() || path.back() == '/') return failure(path, EISDIR);
    struct stat existing;
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return failure(path, EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) return writeInPlace(path, bytes);
    const mode_t mode = modeFor(exists ? &existing : nullptr);
    const std::string target = resolvedPath(path);
    std::string temporary = folderOf(target) + "/." + nameOf(target) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return failure(path, errno);
    errno = 0;
    int error = 0;
    if (!writeAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) error = errno ? errno : EIO;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failure(path, error);
    }
    syncFolder(folderOf(target));
    return std::nullopt;
}

}  // namespace meridiana
