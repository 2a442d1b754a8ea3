/*
 * Reads a whole regular file into memory under a size limit, and checks that an output path can
 * take a file. ReadInputFile opens first and then inspects the open descriptor, refusing by kind
 * and by stated size before it reads a byte. The exception type tells the caller what sort of
 * failure it was: system errors and folders throw InputFileUnreadable, other kinds and oversize
 * files throw InputFileRefused. Both entry points word the kind through NotAFileKind.
 */
#include "engine/core/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::filesystem::file_type TypeOf(mode_t mode) {
    using std::filesystem::file_type;
    if (S_ISREG(mode)) {
        return file_type::regular;
    }
    if (S_ISDIR(mode)) {
        return file_type::directory;
    }
    if (S_ISCHR(mode)) {
        return file_type::character;
    }
    if (S_ISBLK(mode)) {
        return file_type::block;
    }
    if (S_ISFIFO(mode)) {
        return file_type::fifo;
    }
    return S_ISSOCK(mode) ? file_type::socket : file_type::unknown;
}

// Whole megabytes, rounded down: 1572864 bytes gives "1 MB".
std::string Megabytes(std::size_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

// Closes the descriptor however the read ends.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() { ::close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

std::string SystemReason(int error) {
    return std::system_category().message(error);
}

}  // namespace

std::string NotAFileKind(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::regular:
            return "";
        case std::filesystem::file_type::directory:
            return "a folder";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block:
            return "a device";
        case std::filesystem::file_type::fifo:
            return "a fifo";
        case std::filesystem::file_type::socket:
            return "a socket";
        default:
            return "not a regular file";
    }
}

std::string ReadInputFile(const std::filesystem::path& path, std::size_t limit,
                          const std::string& what) {
    const std::string cannot = "cannot read " + what + " \"" + path.string() + "\": ";
    // Without O_NONBLOCK, opening a fifo waits until something opens it for writing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw InputFileUnreadable(cannot + SystemReason(errno));
    }
    const OpenFile file(fd);
    struct stat info {};
    // Asks about the open descriptor, not the path, so the kind and size checked belong to the
    // very file that is read, even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        throw InputFileUnreadable(cannot + SystemReason(errno));
    }
    const std::filesystem::file_type type = TypeOf(info.st_mode);
    if (type == std::filesystem::file_type::directory) {
        throw InputFileUnreadable(cannot + "it is a folder, not a file");
    }
    if (type != std::filesystem::file_type::regular) {
        throw InputFileRefused(cannot + "it is " + NotAFileKind(type) + ", not a file");
    }
    const std::string tooLarge =
        cannot + "it is larger than " + Megabytes(limit) + ", more than " + what + " may hold";
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        throw InputFileRefused(tooLarge);
    }
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    for (;;) {
        // A full buffer does not prove the end of the file; a read returning 0 does. A read into
        // no room would return 0 as well, so the buffer grows first. With a limit of 10000 and a
        // 3000-byte file, 3000 bytes fill the buffer, it grows to 6000, the next read returns 0
        // and the text is cut back to 3000.
        if (done == text.size()) {
            if (text.size() > limit) {
                throw InputFileRefused(tooLarge);
            }
            // The file may have grown since fstat: room for more, up to one byte past limit.
            text.resize(std::min(limit + 1, std::max<std::size_t>(text.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            // A signal interrupted the read before any byte arrived; done is unchanged, so the
            // same read is tried again.
            if (errno == EINTR) {
                continue;
            }
            throw InputFileUnreadable(cannot + SystemReason(errno));
        }
        if (n == 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    text.resize(done);
    return text;
}

void CheckOutputFile(const std::filesystem::path& path, const std::string& what) {
    std::error_code error;
    // The error_code overload reports failure without throwing. A lookup that fails for a reason
    // other than absence gives a type that falls to the default of NotAFileKind, so the path is
    // refused.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return;
    }
    if (const std::string kind = NotAFileKind(status.type()); !kind.empty()) {
        throw InputFileRefused("cannot write " + what + " \"" + path.string() + "\": it is " +
                               kind + ", not a file");
    }
}

}  // namespace engine
