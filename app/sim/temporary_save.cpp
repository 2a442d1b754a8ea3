#include "app/sim/temporary_save.h"

#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>

namespace sim {
namespace {

constexpr std::array<int, 7> FATAL_SIGNALS{SIGSEGV, SIGBUS,  SIGFPE, SIGILL,
                                           SIGABRT, SIGTERM, SIGINT};
constexpr std::size_t SLOT_COUNT = 8;  // runs alive at once in one process
constexpr std::size_t PATH_BYTES = 4096;
constexpr const char* JOURNAL_SUFFIX = "-journal";

// What the signal handler may touch: fixed arrays, no allocation. A slot is taken with a
// compare-and-swap, its paths written, then marked ready.
struct Slot {
    std::atomic<int> state{0};  // 0 free, 1 being written, 2 ready
    std::array<char, PATH_BYTES> file{};
    std::array<char, PATH_BYTES> journal{};
};
std::array<Slot, SLOT_COUNT> slots;
std::array<struct sigaction, FATAL_SIGNALS.size()> previous{};

void RemoveTemporarySaves(int signal) {
    for (Slot& slot : slots) {
        if (slot.state.load() == 2) {
            unlink(slot.file.data());
            unlink(slot.journal.data());
        }
    }
    // What the signal did before: the default ends the process (with a core dump where one is
    // due), a sanitizer's handler reports the crash.
    for (std::size_t index = 0; index < FATAL_SIGNALS.size(); ++index) {
        if (FATAL_SIGNALS[index] == signal) {
            sigaction(signal, &previous[index], nullptr);
        }
    }
    raise(signal);
}

void InstallHandlerOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction action {};
        action.sa_handler = RemoveTemporarySaves;
        sigemptyset(&action.sa_mask);
        for (std::size_t index = 0; index < FATAL_SIGNALS.size(); ++index) {
            sigaction(FATAL_SIGNALS[index], &action, &previous[index]);
        }
    });
}

bool Copy(const std::string& text, std::array<char, PATH_BYTES>& into) {
    if (text.size() >= into.size()) {
        return false;
    }
    std::memcpy(into.data(), text.c_str(), text.size() + 1);
    return true;
}

int TakeSlot(const std::filesystem::path& file) {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        Slot& slot = slots[index];
        int free = 0;
        if (!slot.state.compare_exchange_strong(free, 1)) {
            continue;
        }
        if (!Copy(file.string(), slot.file) ||
            !Copy(file.string() + JOURNAL_SUFFIX, slot.journal)) {
            slot.state = 0;
            return -1;
        }
        slot.state = 2;
        return static_cast<int>(index);
    }
    return -1;
}

// A new, empty file of a name no other process could foresee, made by this call alone (so
// nothing another user placed there, such as a link, is ever opened); SQLite takes an empty file
// as an empty database.
std::filesystem::path CreateFreshFile() {
    constexpr int SUFFIX_LENGTH = 3;  // ".db"
    std::string name = (std::filesystem::temp_directory_path() / "sim-save-XXXXXX.db").string();
    const int fd = ::mkstemps(name.data(), SUFFIX_LENGTH);
    if (fd < 0) {
        throw std::system_error(
            errno, std::system_category(),
            "cannot make a temporary save in " + std::filesystem::temp_directory_path().string());
    }
    ::close(fd);
    return name;
}

// Holds the fatal signals back while it lives: one that came between making the file and noting
// it in a slot would leave the file behind. A held signal is delivered when it ends, to the
// handler, which then finds the slot.
class FatalSignalsHeld {
public:
    FatalSignalsHeld() {
        sigset_t fatal;
        sigemptyset(&fatal);
        for (const int signal : FATAL_SIGNALS) {
            sigaddset(&fatal, signal);
        }
        pthread_sigmask(SIG_BLOCK, &fatal, &before_);
    }
    ~FatalSignalsHeld() { pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    FatalSignalsHeld(const FatalSignalsHeld&) = delete;
    FatalSignalsHeld& operator=(const FatalSignalsHeld&) = delete;

private:
    sigset_t before_{};
};

}  // namespace

TemporarySave::TemporarySave() {
    InstallHandlerOnce();
    const FatalSignalsHeld held;
    path_ = CreateFreshFile();
    slot_ = TakeSlot(path_);
}

TemporarySave::~TemporarySave() {
    if (slot_ >= 0) {
        slots[static_cast<std::size_t>(slot_)].state = 0;
    }
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
    std::filesystem::remove(path_.string() + JOURNAL_SUFFIX, ignored);
}

}  // namespace sim
