/*
 * Runs numbered tasks in forked children and gathers the text each one returns through its own
 * pipe. The parent tops up a list of running children to the job limit, waits in poll for output
 * or a closed pipe, and appends what it reads to the result slot of that child's task. End of
 * output leads to reaping the child, and its exit status decides whether the collected text stays.
 */
#include "app/solve/child_processes.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <stdexcept>

namespace solve {
namespace {

struct Child {
    int task = 0;
    pid_t pid = 0;
    int pipe = -1;  // read end
};

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

Child Start(int task, const std::function<std::string(int)>& run) {
    int fds[2];
    if (::pipe(fds) != 0) {
        throw std::runtime_error("cannot open a pipe to a child process");
    }
    // Flushed before the fork, because the child inherits a copy of the unwritten buffers and
    // could print the same text a second time.
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("cannot start a child process");
    }
    if (pid == 0) {
        ::close(fds[0]);
        int status = 0;
        try {
            WriteAll(fds[1], run(task));
        } catch (const std::exception& e) {
            std::cerr << "task " << task << ": " << e.what() << '\n';
            status = 1;
        }
        ::close(fds[1]);
        std::cerr.flush();
        ::_exit(status);
    }
    ::close(fds[1]);
    // The parent's copy of the write end is closed by now; while it stayed open, the read end
    // would never report end of file.
    return {task, pid, fds[0]};
}

}  // namespace

std::vector<std::string> RunInChildren(int count, int jobs,
                                       const std::function<std::string(int)>& task) {
    std::vector<std::string> results(static_cast<std::size_t>(std::max(0, count)));
    std::vector<Child> running;
    int started = 0;
    while (started < count || !running.empty()) {
        while (started < count && static_cast<int>(running.size()) < std::max(1, jobs)) {
            running.push_back(Start(started++, task));
        }
        std::vector<pollfd> polls;
        for (const Child& child : running) {
            polls.push_back({child.pipe, POLLIN, 0});
        }
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            continue;  // interrupted; look again
        }
        // Goes from the last index down, so that erasing a finished child shifts only entries
        // already handled and polls[i] still belongs to running[i].
        for (std::size_t i = polls.size(); i-- > 0;) {
            if ((polls[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
                continue;
            }
            Child& child = running[i];
            char buffer[4096];
            const ssize_t n = ::read(child.pipe, buffer, sizeof buffer);
            if (n > 0) {
                results[static_cast<std::size_t>(child.task)].append(buffer,
                                                                     static_cast<std::size_t>(n));
                continue;
            }
            // End of the child's output: it is done.
            ::close(child.pipe);
            int status = 0;
            ::waitpid(child.pid, &status, 0);
            // Text may have arrived before the child failed or was killed by a signal; a partial
            // result is dropped.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                results[static_cast<std::size_t>(child.task)].clear();
            }
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return results;
}

}  // namespace solve
