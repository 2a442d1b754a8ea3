#pragma once

// app/desktop/: The desktop game (merge-cars): options, the session that steps window, sound,
// renderer and game run frame by frame, frame times, PNG screenshots and the bench board.

namespace game {
class Game;
}

namespace desktop {

// A busy board for --bench-frames: once the game has started, the first map is built and
// `vehicles` vehicles of mixed grades stand on random free cells; every PUSH_FRAMES frames each
// resting one is pushed in a random direction, and vehicles that merged or exploded are made up
// for on cells that no vehicle stands on, so that the board stays about as full.
class BenchBoard {
public:
    static constexpr int PUSH_FRAMES = 90;     // frames between two rounds of pushes
    static constexpr float PUSH_SPEED = 6.0f;  // world units per second, at most

    // The game must outlive the board. vehicles above 0.
    BenchBoard(game::Game& game, int vehicles);

    // Before each frame of the game.
    void BeforeFrame();

private:
    void FillUp();
    void PushAll();

    game::Game& game_;
    int vehicles_;
    long long frames_ = 0;
};

}  // namespace desktop
