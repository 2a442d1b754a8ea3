/*
 * Builds one run of the game on a save store, a silent speaker and a fixed-step clock, then lets a
 * driver play it frame by frame. The driver sets the pointer or presses buttons between calls, and
 * Frame gives the pointer first to the interface and then to the scene. The aim helpers turn an
 * angle and a pull into the screen points those touches need. Being away is a pause held on the
 * scene, which makes Frame skip the game and drops new touches. The game works on the session's
 * store, speaker and trace, so setup and teardown follow a fixed order.
 */
#include "app/sim/session.h"

#include "app/sim/script_buttons.h"
#include "engine/input/pointer.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/camera/camera_manager.h"
#include "game/common/ui_camera.h"
#include "game/flow/game_controller.h"
#include "game/shooting/drag_geometry.h"
#include "game/shooting/shooter.h"
#include "game/ui/build_ui.h"
#include "game/ui/level_map/level_map_screen.h"
#include "game/ui/popups/popup_view.h"
#include "game/ui/shared/screen_layout.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"

namespace sim {
namespace {

engine::CalendarDate Today(const SimOptions& options) {
    return options.today ? *options.today : engine::SystemLocalDate().Today();
}

}  // namespace

Session::Session(const SimOptions& options, std::ostream* trace) : date_(Today(options)) {
#ifdef __EMSCRIPTEN__
    store_ = std::make_unique<RunStore>();
#else
    // Memory wins over a file name: options.save is not read when saveInMemory is set.
    if (options.saveInMemory) {
        store_ = engine::SqliteKeyValueStore::InMemory();
    } else {
        std::filesystem::path save = options.save;
        if (save.empty()) {
            // Filling tempSave_ does two jobs: it owns the file until the session's members are
            // destroyed, and it selects THROWAWAY below.
            save = tempSave_.emplace().Path();
        }
        // The temporary save is removed at the end: syncing it to disk would only slow the run.
        store_ = std::make_unique<engine::SqliteKeyValueStore>(
            save, std::cerr,
            tempSave_ ? engine::SaveDurability::THROWAWAY : engine::SaveDurability::FULL);
    }
#endif
    // Must come before the Game is built, so that the game is handed a store already holding the
    // chosen level.
    if (options.level) {
        store_->SetInt(game::PlayerManager::LEVEL_KEY, *options.level);
    }
    // The speaker asks for its time through this callback, so it stands still whenever Frame
    // leaves realTime_ unchanged.
    audio_ = std::make_unique<engine::NullAudioDevice>([this] { return realTime_; });
    game_ = std::make_unique<game::Game>(options.ScenePath(), options.LevelsPath(), *store_, date_,
                                         *audio_);
    game_->Assembly().Layout().Apply(glm::vec2(options.screen));
    StartAs(options.seed, options.tier);
    trace_ = std::make_unique<Trace>([this] { return frames_; }, trace);
    // The game is given plain pointers to the trace, so the trace has to outlive it; the
    // destructor resets game_ while trace_ still exists.
    game_->Events().SetSink(trace_.get());
    game_->Controller().SetListener(trace_.get());
    game_->Assembly().UI().SetSharing(trace_.get());
    game::PopupView& popup = game_->Ui().popup;
    popup.onOpen = [this, &popup](const engine::Node& node) { trace_->OnPopupOpen(popup, node); };
    ui_ = std::make_unique<engine::UiInput>(game_->Assembly().Interface().canvas,
                                            game_->Assembly().Common().uiCamera.Camera());
}

void Session::StartAs(std::uint64_t seed, std::optional<int> tier) {
    game_->Assembly().Scene().random().Seed(seed);
    if (tier) {
        game_->Levels().SetTier(*tier);
    }
}

// Goes from user to used: the pause hold lets go of the scene, the UI input goes before the canvas
// and camera it was built on, and the game before its store. The temporary file is removed after
// that, with the members.
Session::~Session() {
    away_.Release();
    ui_.reset();
    game_.reset();
    store_.reset();
}

void Session::Frame() {
    ++frames_;
    // The clock advances before the check for away, so time away still passes on it.
    const engine::FrameTiming timing = clock_.NextFrame();
    if (Away()) {
        // After 60 frames away of 1/60 s each, awayTime_ has grown by one second; subtracting it
        // lets realTime_ go on from where it stopped, while the scene gets the clock's full time.
        awayTime_ += timing.deltaTime;
        return;
    }
    engine::Scene& scene = game_->Assembly().Scene();
    ui_->Process(scene.pointer());
    realTime_ = timing.realTime - awayTime_;
    scene.RunFrame(timing.deltaTime, timing.realTime);
    // Ends the pointer's frame only after the interface and the scene have both seen it; earlier,
    // a press or release could be lost to them.
    scene.pointer().NextFrame();
    trace_->CheckMerges(game_->Assembly().Vehicles().ComposeGrades());
}

// A repeated true changes nothing: the touch is cancelled and the pause taken only on the step
// from present to away.
void Session::SetAway(bool away) {
    if (away && !Away()) {
        // A touch held when the app goes away is taken from it, as the system takes it.
        game_->Assembly().Scene().pointer().Cancel();
        away_ = engine::PauseHold(game_->Assembly().Scene());
    } else if (!away) {
        away_.Release();
    }
}

engine::Pointer* Session::LivePointer() {
    // Nothing reaches an app that is away.
    return Away() ? nullptr : &game_->Assembly().Scene().pointer();
}

void Session::TouchDown(glm::vec2 screen) {
    if (engine::Pointer* pointer = LivePointer()) {
        pointer->Press(screen);
    }
}

void Session::TouchMove(glm::vec2 screen) {
    if (engine::Pointer* pointer = LivePointer()) {
        pointer->Move(screen);
    }
}

void Session::TouchUp(glm::vec2 screen) {
    if (engine::Pointer* pointer = LivePointer()) {
        pointer->Release(screen);
    }
}

// Goes to the pointer directly and not through LivePointer, so a cancel gets through even while
// away.
void Session::TouchCancel() {
    game_->Assembly().Scene().pointer().Cancel();
}

engine::Button* Session::FindButton(const std::string& name) {
    if (const std::optional<int> number = LevelButtonNumber(name)) {
        // Names count levels from 1 and the map from 0: number 3 asks for button 2.
        return game_->Assembly().Interface().levelMap.LevelButton(*number - 1);
    }
    for (const ScriptButton& button : ScriptButtons()) {
        if (name == button.name) {
            return button.find(*game_);
        }
    }
    return nullptr;
}

bool Session::CanPress(const std::string& name) {
    engine::Button* button = FindButton(name);
    return button != nullptr && button->IsInteractable();
}

// An unknown name is ignored without a sign, so a driver that must know asks CanPress first.
void Session::Press(const std::string& name) {
    if (engine::Button* button = FindButton(name)) {
        ui_->Press(*button);
    }
}

glm::vec2 Session::ScreenPoint(const glm::vec3& world) {
    return glm::vec2(game_->Assembly().Common().mainCamera.WorldToScreenPoint(world));
}

glm::vec2 Session::LaunchScreenPoint() {
    const game::Vehicle* vehicle = game_->Controller().ControlledVehicle();
    // With no vehicle under control the spawn position stands in, so callers get a point either
    // way.
    const glm::vec3 at = vehicle != nullptr ? vehicle->node().WorldPosition()
                                            : game_->Assembly().Shooting().GetSpawnPosition();
    return ScreenPoint(at);
}

glm::vec2 Session::AimScreenPoint(float angle, float pull) {
    const game::Shooter& shooter = game_->Assembly().Shooting();
    const float length = game::DragGeometry::PullLength(pull, shooter.RestDistance(),
                                                        shooter.minDistance, shooter.LongestPull());
    // The shot leaves opposite the pull: a finger on the -x side sends it toward +x.
    const glm::vec3 finger =
        shooter.dragStart->WorldPosition() + game::DragGeometry::PullOffset(angle, length);
    return ScreenPoint({finger.x, 0.0f, finger.z});  // on the floor
}

glm::vec2 Session::HeldAimScreenPoint(float angle, float pull) {
    engine::Camera& camera = game_->Assembly().Common().mainCamera;
    const float now = camera.fieldOfView;
    // The field of view is swapped only for this projection and put back before returning, so the
    // camera enters the coming frame as it was and the widening is not applied twice.
    camera.fieldOfView = game_->Assembly().CameraView().NextFieldOfView(
        game_->Assembly().Shooting().NormalForce(), FRAME_TIME);
    const glm::vec2 point = AimScreenPoint(angle, pull);
    camera.fieldOfView = now;
    return point;
}

void Session::End() {
    game::PlayerManager& player = game_->Player();
    const game::VehicleContainer& container = game_->Assembly().Vehicles();
    trace_->End(player.Level(), player.Power(), player.Gold(), container.RemainGrades(),
                container.ComposeGrades());
}

}  // namespace sim
