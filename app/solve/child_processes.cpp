#include "app/solve/child_processes.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>

namespace solve {
namespace {

struct Child {
    int task = 0;
    pid_t pid = 0;
    int pipe = -1;  // read end
};

// False when the text could not all be written (the parent gone).
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The task in a child process of its own; nothing, with errno set, when the system has no pipe
// or process to spare just now (EMFILE, EAGAIN).
std::optional<Child> Start(int task, const std::function<std::string(int)>& run) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return std::nullopt;
    }
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        errno = error;
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        int status = 0;
        try {
            if (!WriteAll(fds[1], run(task))) {
                status = 1;
            }
        } catch (const std::exception& e) {
            std::cerr << "task " << task << ": " << e.what() << '\n';
            status = 1;
        }
        ::close(fds[1]);
        std::cerr.flush();
        ::_exit(status);
    }
    ::close(fds[1]);
    return Child{task, pid, fds[0]};
}

// Whether the child ended well; waits for it, through signals that interrupt the wait.
bool EndedWell(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::vector<std::string> RunInChildren(int count, int jobs,
                                       const std::function<std::string(int)>& task,
                                       const std::function<void(int)>& beforeStart) {
    std::vector<std::string> results(static_cast<std::size_t>(std::max(0, count)));
    std::vector<Child> running;
    int started = 0;
    while (started < count || !running.empty()) {
        while (started < count && static_cast<int>(running.size()) < std::max(1, jobs)) {
            if (beforeStart) {
                beforeStart(started);
            }
            std::optional<Child> child = Start(started, task);
            if (child) {
                running.push_back(*child);
                ++started;
            } else if (running.empty()) {
                // Nothing to wait for that could free a process: this task gets no result.
                std::cerr << "task " << started << ": cannot start a child process ("
                          << std::strerror(errno) << ")\n";
                ++started;
            } else {
                break;  // tried again once a running child has ended
            }
        }
        if (running.empty()) {
            continue;
        }
        std::vector<pollfd> polls;
        for (const Child& child : running) {
            polls.push_back({child.pipe, POLLIN, 0});
        }
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            continue;  // interrupted; look again
        }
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
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
                continue;  // a signal, not the end of the output: read on
            }
            // The end of the child's output (or a pipe that cannot be read): it is done.
            ::close(child.pipe);
            if (!EndedWell(child.pid) || n < 0) {
                results[static_cast<std::size_t>(child.task)].clear();
            }
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return results;
}

}  // namespace solve
