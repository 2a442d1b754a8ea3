#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>

namespace solve {

class LevelRun;

// A level in play frozen at a board: a forked process whose copy-on-write memory holds the game
// exactly as it stood (its save in memory with it). Every question is answered on a copy of
// that process forked again, so the board itself never moves: a candidate shot costs only its
// own frames, never a replay of the shots before it. The same game from the same state plays
// alike, so an answer is the one a replay of the board's script would give.
//
// The answering function is fixed when the first snapshot is made and carried into every copy;
// questions and answers are text. A question whose copy fails or dies throws
// std::runtime_error here. The processes end with the snapshot (or with this process).
class BoardSnapshot {
public:
    // answer(run, question) plays on a copy of the board and says what came of it.
    using Answer = std::function<std::string(LevelRun& run, const std::string& question)>;

    // Freezes run as it is now; the caller's run may go on or end.
    BoardSnapshot(LevelRun& run, Answer answer);
    ~BoardSnapshot();
    BoardSnapshot(BoardSnapshot&& other) noexcept;
    BoardSnapshot& operator=(BoardSnapshot&& other) noexcept;
    BoardSnapshot(const BoardSnapshot&) = delete;
    BoardSnapshot& operator=(const BoardSnapshot&) = delete;

    // The answer to the question on a copy of the board, which then ends.
    std::string Ask(const std::string& question);
    // The same, and the copy, as it stands after answering, frozen as a snapshot of its own.
    std::pair<std::string, BoardSnapshot> Branch(const std::string& question);

private:
    BoardSnapshot(int channel, pid_t holder, bool ownChild)
        : channel_(channel), holder_(holder), ownChild_(ownChild) {}
    // Sends the question with the end of a fresh socket that the copy answers on; returns
    // this side's end.
    int Send(char kind, const std::string& question);
    void Close();

    int channel_ = -1;       // to the holding process
    pid_t holder_ = -1;      // that process
    bool ownChild_ = false;  // forked by this process, which must reap it
};

}  // namespace solve
