#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/desktop/desktop_options.h"

namespace engine {
class AudioDevice;
struct Pointer;
}  // namespace engine

namespace game {
class Game;
}

namespace desktop {

// A run of the game that the window shows and feeds.
class GameRun {
public:
    virtual ~GameRun() = default;

    virtual game::Game& GameOf() = 0;
    // Where the window writes the person's touches and clicks; the run moves it on to the next
    // frame once a frame of the game has read it.
    virtual engine::Pointer& WindowPointer() = 0;
    // Runs the game up to the coming drawn frame (input, physics, updates, routines,
    // destruction, a frame of the game at a time). False once the run is over (a script ended or
    // asked to quit); ExitStatus then tells how it went.
    virtual bool Frame() = 0;
    // The application went to the background or came back.
    virtual void Pause(bool paused) = 0;
    // The window was closed.
    virtual void Quit() = 0;
    virtual int ExitStatus() const { return 0; }
    // What the run came to, in words, once it is over: a replay's claim and verdict; empty for
    // other runs.
    virtual std::string Report() const { return {}; }
};

// The person at the window plays: the save file and analytics log in the user's data folder (or
// --save), the local date, the given audio device, which must outlive it, and frames of the game
// of 1/60 s, as many as the system clock asks for (one a drawn frame with --fixed-step or
// --bench-frames).
std::unique_ptr<GameRun> PlayGame(const DesktopOptions& options, engine::AudioDevice& audio);

// The script or the bot plays a headless runner's session (fixed 60 frames per second, silent)
// and the window only shows it. trace may be null.
std::unique_ptr<GameRun> WatchGame(const DesktopOptions& options, std::ostream* trace);

}  // namespace desktop
