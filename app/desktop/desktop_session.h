#pragma once

#include <chrono>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/desktop/bench_board.h"
#include "app/desktop/desktop_options.h"
#include "app/desktop/frame_times.h"
#include "app/desktop/game_run.h"
#include "app/sim/run_sim.h"
#include "engine/audio/null_audio_device.h"
#include "engine/platform/sdl/sdl_clipboard.h"
#include "engine/rendering/font_family.h"
#include "engine/rendering/gl/gl_fragment_counter.h"

namespace engine {
class SdlAudioDevice;
class Window;
namespace gl {
class GlRenderer;
}
}  // namespace engine

namespace game {
class MeshDresser;
class SpritePainter;
}  // namespace game

namespace desktop {

// The session could not start; status is the exit status to end with.
class StartError : public std::runtime_error {
public:
    StartError(const std::string& message, int exitStatus)
        : std::runtime_error(message), status(exitStatus) {}
    int status;
};

// The desktop game's window, sound, renderer and game run, stepped one frame at a time: Update
// reads the window's events and runs a frame of the game, Draw shows it. With --bench-frames the
// board is kept busy with --bench-vehicles vehicles (BenchBoard). The app loops over them;
// a test can push window events in between.
class DesktopSession {
public:
    // Frames a bench run draws before it measures: the game's start and its board's building.
    static constexpr long long BENCH_WARM_UP_FRAMES = 10;

    // Opens everything the options ask for; a missing sound device means silent play (said on
    // standard error). fonts: the interface's typeface by weight. Throws StartError.
    DesktopSession(const DesktopOptions& options, const engine::FontFamily& fonts);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // The window's events (pausing while the window is away), then one frame of the game. False
    // when the window was closed, or when the game stopped with an error (bad level table or scene
    // data found at start-up, say): it is reported on standard error and nothing is to be drawn.
    bool Update();
    // The scene and the interface over it, the screenshots due, then the frame is shown and its
    // time noted. After the --bench-frames'th frame measured (those after the warm-up) the
    // session is over.
    void Draw();
    // The game left the screen (away) or came back: while away the game is paused and silent.
    // Update calls it while it waits for the window to come back; a page, which cannot wait,
    // calls it when it is hidden and shown.
    void SetAway(bool away);
    bool Away() const { return away_; }
    // The screen's edges to keep clear, in drawable pixels (as --insets gives them), from the
    // next Update on: a page reads them again whenever its screen changes shape or turns.
    void SetInsets(const game::ScreenInsets& insets) { options_.insets = insets; }
    // The run ended (a script, --frames, --bench-frames); its last frame has been drawn.
    bool Over() const { return over_; }

    game::Game& GameOf() { return run_->GameOf(); }
    GameRun& Run() { return *run_; }
    // Real time from the start of each Update to the end of its Draw.
    const FrameTimes& Times() const { return times_; }
    // CPU time of the whole process (the renderer's threads too) per frame measured, in
    // milliseconds: what the frames cost the machine, whatever else it runs.
    double CpuPerFrame() const {
        return times_.Count() > 0 ? (cpuAtEnd_ - cpuAtStart_) * 1000.0 / times_.Count() : 0.0;
    }
    // When the first frame was shown, in seconds of Unix time (0 until then): the start-up bench
    // measures from launching the game to this moment.
    double FirstFrameShown() const { return firstFrameShown_; }
    // Draw calls per frame, on average over the frames drawn: all of them, and those that drew
    // quads (the others drew meshes).
    double DrawCallsPerFrame() const { return PerFrame(drawCalls_); }
    double QuadDrawCallsPerFrame() const { return PerFrame(quadDrawCalls_); }
    // Triangles of the scene's meshes per frame, on average over the frames drawn.
    double MeshTrianglesPerFrame() const { return PerFrame(meshTriangles_); }
    // What each pass of a benchmark's last frame shaded, where the renderer can count it, and
    // the pixels of its window.
    const std::vector<engine::gl::PassFragments>& Fragments() const { return fragments_; }
    long long FragmentsWindow() const { return fragmentsWindow_; }
    int ExitStatus() const {
        return refused_ ? sim::EXIT_BAD_SCRIPT
                        : (failed_ ? sim::EXIT_START_FAILED : run_->ExitStatus());
    }

private:
    using Clock = std::chrono::steady_clock;

    double PerFrame(long long count) const {
        return times_.Count() > 0 ? static_cast<double>(count) / times_.Count() : 0.0;
    }
    // Opens the sound device, then makes the game's run with it (or with silence); away from
    // the thread that holds the window's context. Throws StartError.
    std::unique_ptr<GameRun> StartRun(std::ostream* trace);

    DesktopOptions options_;
    bool failed_ = false;
    bool refused_ = false;  // an input file was refused (a level table that is a fifo)
    std::unique_ptr<engine::Window> window_;
    engine::SdlClipboard clipboard_;  // where SHARE puts a win's code
    Clock::time_point start_ = Clock::now();
    engine::NullAudioDevice silence_;
    std::unique_ptr<engine::SdlAudioDevice> speaker_;
    std::unique_ptr<engine::gl::GlRenderer> renderer_;
    std::unique_ptr<game::SpritePainter> pictures_;
    std::ofstream traceFile_;
    std::unique_ptr<GameRun> run_;
    std::unique_ptr<BenchBoard> bench_;           // with --bench-vehicles above 0
    std::unique_ptr<game::MeshDresser> dresser_;  // of the run's scene, made at its first draw
    FrameTimes times_;
    double cpuAtStart_ = 0.0;  // seconds of the process's CPU time, as the first frame measured
    double cpuAtEnd_ = 0.0;    // and the last ended
    long long drawCalls_ = 0;
    long long quadDrawCalls_ = 0;
    long long meshTriangles_ = 0;
    std::vector<engine::gl::PassFragments> fragments_;
    long long fragmentsWindow_ = 0;
    Clock::time_point frameStart_;
    double firstFrameShown_ = 0.0;
    bool over_ = false;
    bool away_ = false;
};

}  // namespace desktop
