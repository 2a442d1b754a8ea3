#include "app/solve/board_snapshot.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <exception>
#include <iostream>
#include <stdexcept>

#include "app/solve/level_run.h"

namespace solve {
namespace {

constexpr char ASK = 'a';
constexpr char BRANCH = 'b';
// An answer starts with one of these: the copy answered, or failed with the message after it.
constexpr char ANSWERED = '=';
constexpr char FAILED = '!';

// Every end here is a socket: a peer that has gone is an error to report, not a SIGPIPE.
void WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            throw std::runtime_error("a board snapshot's process went away");
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// False at the end of the stream before the first byte.
bool ReadAll(int fd, char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            if (done == 0) {
                return false;
            }
            throw std::runtime_error("a board snapshot's message was cut short");
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void WriteText(int fd, const std::string& text) {
    const std::uint64_t size = text.size();
    WriteAll(fd, reinterpret_cast<const char*>(&size), sizeof size);
    WriteAll(fd, text.data(), text.size());
}

bool ReadText(int fd, std::string& text) {
    std::uint64_t size = 0;
    if (!ReadAll(fd, reinterpret_cast<char*>(&size), sizeof size)) {
        return false;
    }
    text.resize(size);
    return size == 0 || ReadAll(fd, text.data(), size);
}

// A question's first byte, its kind, with room for the socket end attached to it.
struct KindWithEnd {
    explicit KindWithEnd(char& kind) : part{&kind, 1} {
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = buffer;
        message.msg_controllen = sizeof buffer;
    }
    KindWithEnd(const KindWithEnd&) = delete;
    KindWithEnd& operator=(const KindWithEnd&) = delete;

    alignas(cmsghdr) char buffer[CMSG_SPACE(sizeof(int))] = {};
    iovec part;
    msghdr message{};
};

// A question: its kind, with the socket end to answer on attached, then its text.
void SendQuestion(int channel, char kind, int answerEnd, const std::string& question) {
    KindWithEnd first(kind);
    msghdr& message = first.message;
    cmsghdr* attached = CMSG_FIRSTHDR(&message);
    attached->cmsg_level = SOL_SOCKET;
    attached->cmsg_type = SCM_RIGHTS;
    attached->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(attached), &answerEnd, sizeof(int));
    if (::sendmsg(channel, &message, MSG_NOSIGNAL) != 1) {
        throw std::runtime_error("a board snapshot's process went away");
    }
    WriteText(channel, question);
}

// False at the end of the channel: the snapshot has gone.
bool ReceiveQuestion(int channel, char& kind, int& answerEnd, std::string& question) {
    KindWithEnd first(kind);
    msghdr& message = first.message;
    if (::recvmsg(channel, &message, 0) != 1) {
        return false;
    }
    const cmsghdr* attached = CMSG_FIRSTHDR(&message);
    if (attached == nullptr || attached->cmsg_type != SCM_RIGHTS) {
        return false;
    }
    std::memcpy(&answerEnd, CMSG_DATA(attached), sizeof(int));
    return ReadText(channel, question);
}

[[noreturn]] void Hold(LevelRun& run, const BoardSnapshot::Answer& answer, int channel);

// In a fresh copy of the board: answers, then ends or, for a branch, holds the board it left.
[[noreturn]] void AnswerOnCopy(LevelRun& run, const BoardSnapshot::Answer& answer, char kind,
                               int answerEnd, const std::string& question) {
    int status = 0;
    try {
        WriteText(answerEnd, ANSWERED + answer(run, question));
    } catch (const std::exception& e) {
        try {
            WriteText(answerEnd, FAILED + std::string(e.what()));
        } catch (const std::exception&) {
        }
        status = 1;
    }
    if (kind == BRANCH && status == 0) {
        Hold(run, answer, answerEnd);
    }
    std::cerr.flush();
    ::_exit(status);
}

// The holding process: forks a copy for each question until the snapshot goes.
[[noreturn]] void Hold(LevelRun& run, const BoardSnapshot::Answer& answer, int channel) {
    // Copies end by themselves and are reaped by the system: no one waits for them.
    std::signal(SIGCHLD, SIG_IGN);
    char kind = 0;
    int answerEnd = -1;
    std::string question;
    while (ReceiveQuestion(channel, kind, answerEnd, question)) {
        const pid_t copy = ::fork();
        if (copy == 0) {
            ::close(channel);
            AnswerOnCopy(run, answer, kind, answerEnd, question);
        }
        ::close(answerEnd);
        if (copy < 0) {
            break;  // the asker reads the end of its answer and says so
        }
    }
    ::_exit(0);
}

}  // namespace

BoardSnapshot::BoardSnapshot(LevelRun& run, Answer answer) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
        throw std::runtime_error("cannot open a socket to a board snapshot");
    }
    std::cout.flush();
    std::cerr.flush();
    const pid_t holder = ::fork();
    if (holder < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        throw std::runtime_error("cannot start a board snapshot's process");
    }
    if (holder == 0) {
        ::close(ends[0]);
        Hold(run, answer, ends[1]);
    }
    ::close(ends[1]);
    channel_ = ends[0];
    holder_ = holder;
    ownChild_ = true;
}

BoardSnapshot::~BoardSnapshot() {
    Close();
}

BoardSnapshot::BoardSnapshot(BoardSnapshot&& other) noexcept
    : channel_(std::exchange(other.channel_, -1)),
      holder_(std::exchange(other.holder_, -1)),
      ownChild_(std::exchange(other.ownChild_, false)) {}

BoardSnapshot& BoardSnapshot::operator=(BoardSnapshot&& other) noexcept {
    if (this != &other) {
        Close();
        channel_ = std::exchange(other.channel_, -1);
        holder_ = std::exchange(other.holder_, -1);
        ownChild_ = std::exchange(other.ownChild_, false);
    }
    return *this;
}

void BoardSnapshot::Close() {
    if (channel_ >= 0) {
        ::close(channel_);  // the holder reads the end and ends
    }
    if (ownChild_ && holder_ > 0) {
        int status = 0;
        ::waitpid(holder_, &status, 0);
    }
    channel_ = -1;
    holder_ = -1;
    ownChild_ = false;
}

int BoardSnapshot::Send(char kind, const std::string& question) {
    if (channel_ < 0) {
        throw std::logic_error("a board snapshot that has gone was asked a question");
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) {
        throw std::runtime_error("cannot open a socket to a board snapshot");
    }
    try {
        SendQuestion(channel_, kind, ends[1], question);
    } catch (...) {
        ::close(ends[0]);
        ::close(ends[1]);
        throw;
    }
    ::close(ends[1]);
    return ends[0];
}

namespace {

// The answer on the socket end; throws when the copy failed or died before it answered.
std::string TakeAnswer(int end) {
    std::string answer;
    const bool got = ReadText(end, answer);
    if (!got || answer.empty()) {
        throw std::runtime_error("a copy of the board ended without an answer");
    }
    if (answer[0] == FAILED) {
        throw std::runtime_error(answer.substr(1));
    }
    return answer.substr(1);
}

}  // namespace

std::string BoardSnapshot::Ask(const std::string& question) {
    const int end = Send(ASK, question);
    try {
        std::string answer = TakeAnswer(end);
        ::close(end);
        return answer;
    } catch (...) {
        ::close(end);
        throw;
    }
}

std::pair<std::string, BoardSnapshot> BoardSnapshot::Branch(const std::string& question) {
    const int end = Send(BRANCH, question);
    try {
        std::string answer = TakeAnswer(end);
        // The copy holds its board on the same socket from now on; it is the holder's child.
        return {std::move(answer), BoardSnapshot(end, -1, false)};
    } catch (...) {
        ::close(end);
        throw;
    }
}

}  // namespace solve
