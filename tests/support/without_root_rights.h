#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace testing_support {

// The user that a run without root's rights takes ("nobody"); a file it should be able to use
// belongs to it.
inline constexpr int NOBODY = 65534;

// Runs work in a child process without root's rights (root reads and writes any file, in any
// folder) and returns its exit status: work's result, or 100 when the rights could not be given
// up, 101 when the child did not exit.
inline int WithoutRootRights(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) {
            _exit(100);
        }
        _exit(work());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

}  // namespace testing_support
