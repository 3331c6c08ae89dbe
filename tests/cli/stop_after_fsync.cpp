// Loaded into the program by the file-writing test (LD_PRELOAD): the first
// fsync of a regular file, that of the first temporary file, stops the
// program (SIGSTOP) as it returns. The file is then written and still
// there, the rename not yet begun and the ending signals not held off: the
// test, which waits for the stop, acts at that point on every run.
#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const Fsync next = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    static bool stopped = false;
    const int result = next(fd);
    struct stat file {};
    if (!stopped && ::fstat(fd, &file) == 0 && S_ISREG(file.st_mode)) {
        stopped = true;
        ::raise(SIGSTOP);
    }
    return result;
}
