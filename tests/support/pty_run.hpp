#pragma once
// The real program on a pseudo-terminal of 80x25 cells (8x16 pixels each,
// unless told otherwise), driven as a terminal would drive it: what it
// writes is read back, keys are written, and the terminal's answer to the
// device-attributes query is given whenever the query shows up (unless the
// test answers it itself). The program runs as the foreground job of a small
// session leader, as under an interactive shell, so that a stop (SIGTSTP)
// really stops it. Every wait is for something the program writes, bounded
// so that a broken run fails instead of hanging.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/pty_output.hpp"

namespace meridiana::testing {

struct PtyOptions {
    std::vector<std::string> environment{"TERM=xterm-256color", "LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
    std::string attributesReply = "\x1b[?62;22c";  // no sixel; empty: never answered
    unsigned short xPixels = 640, yPixels = 400;     // the window's size report
    std::string outputFile;     // standard output goes here instead, if named
    bool ignoreHangUp = false;  // started as nohup starts it
};

class PtyRun {
public:
    explicit PtyRun(PtyOptions options = {}) : options_(std::move(options)) {
        int report[2];
        if (::pipe(report) != 0) return;
        winsize size = terminalWindow(options_.xPixels, options_.yPixels);
        leader_ = ::forkpty(&master_, nullptr, nullptr, &size);
        if (leader_ == 0) {
            ::close(report[0]);
            lead(report[1]);
        }
        ::close(report[1]);
        report_ = report[0];
        output_.attach(master_);
        output_.onRead = [this](const std::string& seen) { answerQueries(seen); };
        if (!readReport(&program_, sizeof program_)) program_ = -1;
    }
    ~PtyRun() {
        if (!ended_) {
            if (program_ > 0) ::kill(program_, SIGKILL);
            ::waitpid(leader_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
        if (report_ >= 0) ::close(report_);
    }
    PtyRun(const PtyRun&) = delete;
    PtyRun& operator=(const PtyRun&) = delete;

    pid_t pid() const { return program_; }
    int master() const { return master_; }
    // Everything the program wrote so far.
    const std::string& output() const { return output_.text(); }

    // Reads until text shows up after position `from` of the output; returns
    // where it starts, or npos if it never comes.
    std::size_t readUntil(std::string_view text, std::size_t from = 0) { return output_.readUntil(text, from); }
    void send(std::string_view keys) const { (void)!::write(master_, keys.data(), keys.size()); }

    // Waits until the program has stopped; false if it ended instead.
    bool waitStopped() {
        char what = 0;
        return readReport(&what, 1) && what == 'S';
    }
    // The exit status, or -1 when the program did not exit by itself.
    int exitStatus() {
        int status = 0;
        if (::waitpid(leader_, &status, 0) != leader_) return -1;
        ended_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // The session leader: starts the program as its foreground job, reports
    // its pid and each stop, and ends with its status.
    [[noreturn]] void lead(int report) {
        int go[2];
        if (::pipe(go) != 0) ::_exit(127);
        const pid_t program = ::fork();
        if (program == 0) {
            ::setpgid(0, 0);
            char c;
            ::close(go[1]);
            if (::read(go[0], &c, 1) != 1) ::_exit(127);  // the terminal is the job's
            if (options_.ignoreHangUp) ::signal(SIGHUP, SIG_IGN);
            if (!options_.outputFile.empty()) {
                const int out = ::open(options_.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                ::dup2(out, STDOUT_FILENO);
                ::close(out);
            }
            std::vector<char*> env;
            for (const std::string& e : options_.environment) env.push_back(const_cast<char*>(e.c_str()));
            env.push_back(nullptr);
            ::execle(MERIDIANA_BINARY, MERIDIANA_BINARY, static_cast<char*>(nullptr), env.data());
            ::_exit(127);
        }
        ::setpgid(program, program);
        ::tcsetpgrp(STDIN_FILENO, program);
        (void)!::write(go[1], "g", 1);
        (void)!::write(report, &program, sizeof program);
        for (;;) {
            int status = 0;
            if (::waitpid(program, &status, WUNTRACED) != program) ::_exit(127);
            if (WIFSTOPPED(status)) {
                (void)!::write(report, "S", 1);
                continue;
            }
            ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        }
    }

    bool readReport(void* data, std::size_t size) {
        pollfd in{report_, POLLIN, 0};
        if (::poll(&in, 1, hungRunMs) <= 0) return false;  // a bound, not a timing
        return ::read(report_, data, size) == static_cast<ssize_t>(size);
    }

    // The primary device attributes query, answered once per asking.
    void answerQueries(const std::string& seen) {
        if (options_.attributesReply.empty()) return;
        for (std::size_t at; (at = seen.find("\x1b[c", answered_)) != std::string::npos;) {
            answered_ = at + 3;
            send(options_.attributesReply);
        }
    }

    PtyOptions options_;
    pid_t leader_ = -1;
    pid_t program_ = -1;
    int master_ = -1;
    int report_ = -1;
    bool ended_ = false;
    PtyOutput output_;
    std::size_t answered_ = 0;
};

}  // namespace meridiana::testing
