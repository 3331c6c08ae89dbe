#include "files/all_or_none.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

#include "core/translation.hpp"
#include "files/descriptor.hpp"
#include "files/fd_io.hpp"
#include "files/target_path.hpp"
#include "files/temporary_files.hpp"

namespace meridiana {

namespace {

enum class Way { standardOutput, inPlace, staged };

struct Planned {
    const FileToWrite* file;
    Way way;
    Descriptor folder;  // staged: the folder of the name
    std::string name;   // staged: the name replaced or made
    mode_t mode = 0;    // staged: the new file's permissions
    Descriptor out;     // in place: opened already
};

// The file standard output has open, if it is open for writing. Taken
// before this write opens anything: a descriptor of ours could take the
// number 1 of a closed standard output.
std::optional<struct stat> standardOutput() {
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    struct stat out;
    if (flags < 0 || (flags & O_PATH) || (flags & O_ACCMODE) == O_RDONLY) return std::nullopt;
    if (::fstat(STDOUT_FILENO, &out) != 0) return std::nullopt;
    return out;
}

using StandardOutput = std::optional<struct stat>;

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// "-", or another name of the file standard output has open: /dev/stdout,
// /proc/self/fd/1, the file the shell opened for ">>".
bool isStandardOutput(const std::string& path, const StandardOutput& out) {
    if (path == "-") return true;
    struct stat named;
    return out && ::stat(path.c_str(), &named) == 0 && sameFile(named, *out);
}

std::string shownName(const std::string& path) { return path == "-" ? "standard output" : path; }

// A new file's permissions: what the user's umask leaves of 0666.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A pipe or a character device, opened without waiting for a reader.
std::variant<Descriptor, std::string> openInPlace(const std::string& path, const TargetName& target) {
    const int flags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (target.processLink ? 0 : O_NOFOLLOW);
    Descriptor out(::openat(target.folder.get(), target.name.c_str(), flags));
    if (!out) {
        if (errno == ENXIO && S_ISFIFO(target.existing->st_mode)) {
            return fileFailure(path, tr("nessun programma legge dalla pipe"));
        }
        return fileFailure(path, errno);
    }
    // From here the writes wait for a slow reader, as writes do.
    const int status = ::fcntl(out.get(), F_GETFL);
    if (status < 0 || ::fcntl(out.get(), F_SETFL, status & ~O_NONBLOCK) != 0) return fileFailure(path, errno);
    return out;
}

// A file another descriptor of the program has open (2>>log, then
// /dev/stderr): a copy of that descriptor, its offset and its append shared.
std::variant<Descriptor, std::string> openedAlready(const std::string& path, int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return fileFailure(path, EBADF);
    Descriptor out(::fcntl(fd, F_DUPFD_CLOEXEC, 3));
    if (!out) return fileFailure(path, errno);
    return out;
}

// How one file will be written, decided before any is.
std::variant<Planned, std::string> plan(const FileToWrite& file, const StandardOutput& out) {
    if (isStandardOutput(file.path, out)) {
        // Closed or read-only: refused before anything is written.
        if (!out) return fileFailure(shownName(file.path), EBADF);
        return Planned{&file, Way::standardOutput, {}, {}, 0, {}};
    }
    auto found = findTarget(file.path);
    if (auto* reason = std::get_if<std::string>(&found)) return std::move(*reason);
    TargetName& target = std::get<TargetName>(found);
    if (!target.existing) return Planned{&file, Way::staged, std::move(target.folder), target.name, newFileMode(), {}};
    if (target.descriptor >= 0) {
        auto opened = openedAlready(file.path, target.descriptor);
        if (auto* reason = std::get_if<std::string>(&opened)) return std::move(*reason);
        return Planned{&file, Way::inPlace, {}, {}, 0, std::move(std::get<Descriptor>(opened))};
    }
    const struct stat& existing = *target.existing;
    if (S_ISDIR(existing.st_mode)) return fileFailure(file.path, EISDIR);
    struct stat folder;
    if (::fstat(target.folder.get(), &folder) == 0 && strangerIn(folder, existing.st_uid)) {
        return fileFailure(file.path, tr("file di un altro utente in una cartella condivisa: non sostituito"));
    }
    if (S_ISFIFO(existing.st_mode) || S_ISCHR(existing.st_mode)) {
        auto opened = openInPlace(file.path, target);
        if (auto* reason = std::get_if<std::string>(&opened)) return std::move(*reason);
        return Planned{&file, Way::inPlace, {}, {}, 0, std::move(std::get<Descriptor>(opened))};
    }
    if (!S_ISREG(existing.st_mode) || target.processLink) {
        return fileFailure(file.path, tr("non è un file, una pipe o un dispositivo a caratteri"));
    }
    // The new file has the permissions of the one it replaces, less setuid,
    // setgid and sticky: it is another file, owned by whoever wrote it.
    return Planned{&file, Way::staged, std::move(target.folder), target.name, existing.st_mode & 0777, {}};
}

// 0, or the errno of the failed write.
int writeContent(int fd, const FileToWrite& file) {
    if (file.draw) return file.draw(fd);
    errno = 0;
    if (writeAll(fd, file.bytes)) return 0;
    return errno ? errno : EIO;
}

// Fills a temporary file, gives it its permissions, flushes it to the disk
// and closes it: 0, or the errno of the first failure.
int fillStaged(int fd, const Planned& p) {
    int error = writeContent(fd, *p.file);
    if (error == 0 && ::fchmod(fd, p.mode) != 0) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// The new names reach the disk with their folders.
void syncFolder(int folder) {
    const Descriptor opened(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened) ::fsync(opened.get());
}

std::vector<std::string> pathsOf(const std::vector<const Planned*>& plans, std::size_t from, std::size_t to) {
    std::vector<std::string> paths;
    for (std::size_t i = from; i < to && i < plans.size(); ++i) paths.push_back(shownName(plans[i]->file->path));
    return paths;
}

struct Identity {
    dev_t device;
    ino_t inode;
    std::string name;  // a file still to be made: its name in that folder
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> identityOf(const std::string& path, const StandardOutput& out) {
    if (isStandardOutput(path, out)) {
        if (!out) return std::nullopt;
        return Identity{out->st_dev, out->st_ino, ""};
    }
    const auto found = findTarget(path);
    const TargetName* target = std::get_if<TargetName>(&found);
    if (!target) return std::nullopt;
    if (target->existing) return Identity{target->existing->st_dev, target->existing->st_ino, ""};
    struct stat folder;
    if (::fstat(target->folder.get(), &folder) != 0) return std::nullopt;
    return Identity{folder.st_dev, folder.st_ino, target->name};
}

}  // namespace

bool namesOneFile(const std::string& a, const std::string& b) {
    const StandardOutput out = standardOutput();
    const auto first = identityOf(a, out);
    return first && first == identityOf(b, out);
}

std::optional<WriteFailure> writeAllOrNone(const std::vector<FileToWrite>& files) {
    const StandardOutput out = standardOutput();
    std::vector<std::string> every;
    for (const FileToWrite& file : files) every.push_back(shownName(file.path));
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            const auto first = identityOf(files[i].path, out);
            if (first && first == identityOf(files[j].path, out)) {
                return WriteFailure{trf("'%s' e '%s' sono lo stesso file", {files[i].path, files[j].path}), {}, every};
            }
        }
    }
    std::vector<Planned> plans;
    plans.reserve(files.size());
    for (const FileToWrite& file : files) {
        auto planned = plan(file, out);
        if (auto* reason = std::get_if<std::string>(&planned)) return WriteFailure{*reason, {}, every};
        plans.push_back(std::move(std::get<Planned>(planned)));
    }
    // The staged files in their order, then those written as they stand.
    std::vector<const Planned*> order;
    for (const Planned& p : plans) {
        if (p.way == Way::staged) order.push_back(&p);
    }
    const std::size_t staged = order.size();
    for (const Planned& p : plans) {
        if (p.way != Way::staged) order.push_back(&p);
    }
    if (staged > TemporaryFiles::capacity) return WriteFailure{fileFailure(files.front().path, EMFILE), {}, every};
    {
        TemporaryFiles temporaries;
        for (std::size_t i = 0; i < staged; ++i) {
            const Planned& p = *order[i];
            const int fd = temporaries.create(p.folder.get(), p.name);
            if (fd < 0) return WriteFailure{fileFailure(p.file->path, errno), {}, every};
            if (const int error = fillStaged(fd, p)) return WriteFailure{fileFailure(p.file->path, error), {}, every};
        }
        const EndingSignalsHeld held;
        for (std::size_t i = 0; i < staged; ++i) {
            if (const int error = temporaries.rename(i)) {
                return WriteFailure{fileFailure(order[i]->file->path, error), pathsOf(order, 0, i), pathsOf(order, i, order.size())};
            }
        }
    }
    for (std::size_t i = 0; i < staged; ++i) syncFolder(order[i]->folder.get());
    for (std::size_t i = staged; i < order.size(); ++i) {
        const Planned& p = *order[i];
        const int fd = p.way == Way::standardOutput ? STDOUT_FILENO : p.out.get();
        if (const int error = writeContent(fd, *p.file)) {
            return WriteFailure{fileFailure(shownName(p.file->path), error), pathsOf(order, 0, i), pathsOf(order, i, order.size())};
        }
    }
    return std::nullopt;
}

}  // namespace meridiana
