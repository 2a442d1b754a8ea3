#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/sim/run_store.h"
#include "app/sim/sim_options.h"
#include "app/sim/temporary_save.h"
#include "app/sim/trace.h"
#include "engine/audio/null_audio_device.h"
#include "engine/scene/pause_hold.h"
#include "engine/time/frame_clock.h"
#include "engine/time/local_date_source.h"

namespace engine {
class Button;
struct Pointer;
class UiInput;
}  // namespace engine

namespace game {
class Game;
}

namespace sim {

// One headless run of the game: the real scene, physics and save file, null audio, and a fixed
// 60 frames per second. The driver (script or bot) sets the pointer, presses buttons and sends
// lifecycle events between frames.
class Session {
public:
    // The first frame is not run yet; the game starts up in it. trace may be null.
    Session(const SimOptions& options, std::ostream* trace);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Seeds the game's generator and sets the difficulty tier (when given), as the constructor
    // does from the options. Only before the first frame: a session built once for a level can
    // be copied (a forked process) and each copy started as a run of its own seed and tier.
    void StartAs(std::uint64_t seed, std::optional<int> tier);

    static constexpr float FRAME_TIME = 1.0f / 60.0f;  // seconds

    // Runs one frame with the pointer as set since the last one; while away, the frame passes
    // without a frame of the game.
    void Frame();
    // The runner's frames so far, those away included.
    long long FrameCount() const { return frames_; }
    // The app went to the background (away) or came back. While away the scene is paused and
    // gets no frames, as a hidden window gets none, while the runner's clock runs on; the sound
    // stands still, as the speaker does.
    void SetAway(bool away);
    bool Away() const { return away_.Holds(); }

    // Pointer for the next frame, screen pixels from the bottom left; dropped while away.
    void TouchDown(glm::vec2 screen);
    void TouchMove(glm::vec2 screen);
    void TouchUp(glm::vec2 screen);
    // The touch held ends without a release, as the system or a second finger ends it.
    void TouchCancel();

    // The button a script names ("play", "buyPowerSure", ...), or null for an unknown name.
    engine::Button* FindButton(const std::string& name);
    // Whether it is shown and usable, and a tap on it.
    bool CanPress(const std::string& name);
    void Press(const std::string& name);

    // Where the finger goes for a shot: the launch vehicle's screen point, and the ground point's
    // for the aim (degrees, positive toward +x) and the pull (0 shortest, 1 longest).
    glm::vec2 LaunchScreenPoint();
    glm::vec2 AimScreenPoint(float angle, float pull);
    // The same for a vehicle held: through the camera as the coming frame widens it before the
    // drag reads the finger, so that the drag reads that aim and pull to their last step.
    glm::vec2 HeldAimScreenPoint(float angle, float pull);
    glm::vec2 ScreenPoint(const glm::vec3& world);

    game::Game& GameRun() { return *game_; }
    // The local date and time of day the game sees; tests may move them.
    engine::FixedLocalDate& LocalDate() { return date_; }
    // The save: the --save file, a temporary one that is never synced to disk, or one in memory
    // (always in a browser).
    const RunStore& Save() const { return *store_; }
    Trace& TraceLog() { return *trace_; }
    // The silent speaker, which counts the sounds played.
    const engine::NullAudioDevice& Audio() const { return *audio_; }
    // Writes the closing line of the trace.
    void End();

private:
    // The scene's pointer, or null while away.
    engine::Pointer* LivePointer();

    // Only when no --save was given; made first and gone last, after the store has closed it.
    std::optional<TemporarySave> tempSave_;
    std::unique_ptr<RunStore> store_;
    engine::FixedLocalDate date_;
    engine::FixedStepClock clock_{FRAME_TIME};
    long long frames_ = 0;
    double realTime_ = 0.0;  // seconds of real time the sound has played: the clock's, less away
    double awayTime_ = 0.0;
    std::unique_ptr<engine::NullAudioDevice> audio_;
    std::unique_ptr<game::Game> game_;
    std::unique_ptr<engine::UiInput> ui_;
    std::unique_ptr<Trace> trace_;
    engine::PauseHold away_;  // while away
};

}  // namespace sim
