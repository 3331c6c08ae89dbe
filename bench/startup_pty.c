/* Times programs from fork to their complete first screen on a fresh 80x25
   pseudo-terminal, the programs taken in turn, and prints the medians and
   the median of the per-round ratios (the first program's time over the
   second's).

   usage: startup_pty answer|silent ROUNDS PROGRAM MARKER BASELINE MARKER

   A screen is complete when its marker text has arrived on the terminal.
   "answer" replies to the primary device attributes query (CSI c) as soon
   as it arrives, as a terminal does; "silent" never replies. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static const char attributesQuery[] = "\x1b[c";
static const char attributesReply[] = "\x1b[?62;22c"; /* a VT220 with colour, no sixel */
enum { outputLimit = 1 << 16, giveUpMs = 5000 };

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void fail(const char* what) {
    perror(what);
    exit(1);
}

static int openTerminal(char* name, size_t size) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) fail("pseudo-terminal");
    if (ptsname_r(master, name, size) != 0) fail("ptsname");
    const struct winsize window = {.ws_row = 25, .ws_col = 80};
    if (ioctl(master, TIOCSWINSZ, &window) != 0) fail("window size");
    return master;
}

static pid_t start(const char* program, const char* terminal, int master) {
    const pid_t pid = fork();
    if (pid < 0) fail("fork");
    if (pid > 0) return pid;
    /* A new session, whose first terminal opened becomes its controlling one. */
    setsid();
    const int slave = open(terminal, O_RDWR);
    if (slave < 0) _exit(127);
    dup2(slave, 0);
    dup2(slave, 1);
    dup2(slave, 2);
    if (slave > 2) close(slave);
    close(master);
    char* const argv[] = {(char*)program, NULL};
    char* const envp[] = {"TERM=xterm-256color", "LANG=C.UTF-8", "PATH=/usr/bin:/bin", NULL};
    execve(program, argv, envp);
    _exit(127);
}

/* Milliseconds from the fork to the marker's arrival; negative if it never came. */
static double timeFirstScreen(const char* program, const char* marker, int answer) {
    char terminal[128];
    const int master = openTerminal(terminal, sizeof terminal);
    static char output[outputLimit];
    size_t length = 0;
    int answered = 0;
    double elapsed = -1;
    const double begin = nowMs();
    const pid_t pid = start(program, terminal, master);
    while (nowMs() - begin < giveUpMs) {
        struct pollfd in = {.fd = master, .events = POLLIN};
        if (poll(&in, 1, giveUpMs) <= 0) break;
        const ssize_t n = read(master, output + length, sizeof output - 1 - length);
        if (n <= 0) break;
        length += (size_t)n;
        output[length] = '\0';
        if (answer && !answered && memmem(output, length, attributesQuery, sizeof attributesQuery - 1)) {
            if (write(master, attributesReply, sizeof attributesReply - 1) < 0) fail("reply");
            answered = 1;
        }
        if (memmem(output, length, marker, strlen(marker))) {
            elapsed = nowMs() - begin;
            break;
        }
        if (length + 1 >= sizeof output) break;
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    close(master);
    return elapsed;
}

static int byValue(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double median(double* values, int count) {
    qsort(values, (size_t)count, sizeof *values, byValue);
    return count % 2 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

int main(int argc, char** argv) {
    if (argc != 7) {
        fprintf(stderr, "usage: %s answer|silent ROUNDS PROGRAM MARKER BASELINE MARKER\n", argv[0]);
        return 2;
    }
    const int answer = strcmp(argv[1], "answer") == 0;
    const int rounds = atoi(argv[2]);
    if (rounds < 1 || rounds > 1000) return 2;
    double* program = calloc((size_t)rounds, sizeof *program);
    double* baseline = calloc((size_t)rounds, sizeof *baseline);
    double* ratio = calloc((size_t)rounds, sizeof *ratio);
    for (int i = 0; i < rounds; ++i) {
        program[i] = timeFirstScreen(argv[3], argv[4], answer);
        baseline[i] = timeFirstScreen(argv[5], argv[6], answer);
        if (program[i] < 0 || baseline[i] < 0) {
            fprintf(stderr, "round %d: a first screen never came\n", i + 1);
            return 1;
        }
        ratio[i] = program[i] / baseline[i];
    }
    const double ratioMedian = median(ratio, rounds);
    printf("terminal %s, %d rounds\n", answer ? "answers at once" : "never answers", rounds);
    printf("  program   median %.2f ms\n", median(program, rounds));
    printf("  baseline  median %.2f ms\n", median(baseline, rounds));
    printf("  ratio     median %.2f\n", ratioMedian);
    return 0;
}
