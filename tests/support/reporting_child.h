#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace testing_support {

// A child process that runs work until it is killed; work calls the report it is given after
// each step it has finished, and the parent counts the reports through a pipe. For tests of what
// a kill at an unknown moment leaves on disk.
class ReportingChild {
public:
    using Report = std::function<void()>;

    explicit ReportingChild(const std::function<void(const Report&)>& work) {
        int ends[2];
        if (pipe(ends) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
        child_ = fork();
        if (child_ == -1) {
            throw std::runtime_error("cannot fork");
        }
        if (child_ == 0) {
            close(ends[0]);
            // Nothing may leave the child but its reports: not even an exception into the
            // test runner it was forked from.
            try {
                work([out = ends[1]] {
                    const char done = 'd';
                    if (write(out, &done, 1) != 1) {
                        _exit(1);
                    }
                });
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
        close(ends[1]);
        reports_ = ends[0];
    }
    ~ReportingChild() {
        if (child_ > 0) {
            Kill();
        }
        close(reports_);
    }
    ReportingChild(const ReportingChild&) = delete;
    ReportingChild& operator=(const ReportingChild&) = delete;

    // Reads reports until `wanted` more have come, or, with a negative count, all that the child
    // sent before it went; returns how many were read.
    long Read(long wanted) {
        long read = 0;
        char report = 0;
        while ((wanted < 0 || read < wanted) && ::read(reports_, &report, 1) == 1) {
            ++read;
        }
        return read;
    }

    // Kills the child with SIGKILL and waits for it; true when that is what ended it.
    bool Kill() {
        kill(child_, SIGKILL);
        int status = 0;
        const bool waited = waitpid(child_, &status, 0) == child_;
        child_ = -1;
        return waited && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t child_ = -1;
    int reports_ = -1;
};

}  // namespace testing_support
