/*
 * Creates files under temporary names and later renames them, while a static table lets the signal
 * handler unlink any still unrenamed. The constructor installs the handler, create fills a slot
 * and marks it live, rename clears the mark, and the destructor unlinks live slots before it
 * restores the old handlers. Slot i and targets_[i] describe the same file. The table belongs to
 * the whole process, so two objects at once would overwrite each other's slots.
 */
#include "files/temporary_files.hpp"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <sys/random.h>
#include <unistd.h>

namespace meridiana {

namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Everything the handler reads is plain static storage, filled before the
// file it names exists.
struct Slot {
    // Borrowed, never closed here: the caller keeps it open until the file is renamed or removed.
    int folder = -1;
    char name[NAME_MAX + 1]{};
    volatile std::sig_atomic_t live = 0;
};
Slot slots[TemporaryFiles::capacity];
volatile std::sig_atomic_t slotsUsed = 0;
struct sigaction previous[std::size(endingSignals)];
bool handled[std::size(endingSignals)];

sigset_t endingSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int sig : endingSignals) sigaddset(&set, sig);
    return set;
}

extern "C" void removeAndEnd(int sig) {
    const int savedErrno = errno;
    for (std::sig_atomic_t i = 0; i < slotsUsed; ++i) {
        if (slots[i].live) ::unlinkat(slots[i].folder, slots[i].name, 0);
    }
    // SA_RESETHAND put the default action back; the signal stays blocked
    // until the handler returns, and then ends the program.
    ::raise(sig);
    errno = savedErrno;
}

// Six letters or digits, from the kernel's random source (the clock should
// it fail: the exclusive create still refuses a name that exists).
std::string randomSuffix() {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6];
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        unsigned long mixed = static_cast<unsigned long>(now.tv_nsec) * 2654435761u ^ static_cast<unsigned long>(::getpid());
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(mixed >>= 5);
    }
    std::string suffix;
    for (const unsigned char b : bytes) suffix += letters[b % (sizeof letters - 1)];
    return suffix;
}

}  // namespace

EndingSignalsHeld::EndingSignalsHeld() {
    const sigset_t set = endingSet();
    ::sigprocmask(SIG_BLOCK, &set, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
    const int savedErrno = errno;
    ::sigprocmask(SIG_SETMASK, &before_, nullptr);
    // create returns -1 while its guard is still alive, so the mask call must not disturb the
    // errno its caller reads.
    errno = savedErrno;
}

TemporaryFiles::TemporaryFiles() {
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    // A second ending signal waits until the handler has finished unlinking.
    action.sa_mask = endingSet();
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
        ::sigaction(endingSignals[i], nullptr, &previous[i]);
        handled[i] = previous[i].sa_handler != SIG_IGN;
        if (handled[i]) ::sigaction(endingSignals[i], &action, nullptr);
    }
}

TemporaryFiles::~TemporaryFiles() {
    {
        // The hold ends before the old handlers return: a signal that came meanwhile meets an
        // empty table in removeAndEnd and still ends the program.
        EndingSignalsHeld held;
        for (std::sig_atomic_t i = 0; i < slotsUsed; ++i) {
            if (slots[i].live) ::unlinkat(slots[i].folder, slots[i].name, 0);
            slots[i].live = 0;
        }
        slotsUsed = 0;
    }
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
        if (handled[i]) ::sigaction(endingSignals[i], &previous[i], nullptr);
    }
}

int TemporaryFiles::create(int folder, const std::string& name) {
    if (targets_.size() == capacity) {
        errno = EMFILE;
        return -1;
    }
    Slot& slot = slots[targets_.size()];
    // ".NAME.XXXXXX" within the longest name a folder takes.
    std::string stem(1, '.');
    // Two dots and six random characters make the 8: with a NAME_MAX of 255, 247 bytes of the name
    // are kept, and slot.name has one more for the terminator.
    stem += name.substr(0, NAME_MAX - 8);
    stem += '.';
    EndingSignalsHeld held;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = stem + randomSuffix();
        std::memcpy(slot.name, candidate.c_str(), candidate.size() + 1);
        slot.folder = folder;
        const int fd = ::openat(folder, slot.name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            slot.live = 1;
            targets_.push_back(name);
            slotsUsed = static_cast<std::sig_atomic_t>(targets_.size());
            return fd;
        }
        // Only a name already taken is worth another try; after 100 of them errno is still EEXIST.
        if (errno != EEXIST) return -1;
    }
    return -1;
}

int TemporaryFiles::rename(std::size_t i) {
    EndingSignalsHeld held;
    Slot& slot = slots[i];
    // Replaces an existing target in one step. On failure the slot stays live, so the destructor
    // still removes the file. The index i is not checked.
    if (::renameat(slot.folder, slot.name, slot.folder, targets_[i].c_str()) != 0) return errno;
    slot.live = 0;
    return 0;
}

}  // namespace meridiana
