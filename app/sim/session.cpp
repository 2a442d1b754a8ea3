#include "app/sim/session.h"

#include <unistd.h>

#include <atomic>

#include "app/sim/run_store.h"
#include "engine/rendering/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "game/common/ui_camera.h"
#include "game/flow/af_help.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_scene.h"
#include "game/flow/game_setup.h"
#include "game/shooting/shooter.h"
#include "game/ui/popup_renderer.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_scene.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"

namespace sim {
namespace {

std::filesystem::path FreshTempSave() {
    static std::atomic<int> serial{0};
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("sim-save-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".db");
    std::filesystem::remove(path);
    return path;
}

engine::CalendarDate Today(const SimOptions& options) {
    return options.today ? *options.today : engine::SystemLocalDate().Today();
}

}  // namespace

Session::Session(const SimOptions& options, std::ostream* trace) : date_(Today(options)) {
    std::filesystem::path save = options.save;
    if (save.empty()) {
        save = tempSave_ = FreshTempSave();
    }
    store_ = OpenRunStore(save);
    audio_ = std::make_unique<engine::NullAudioDevice>([this] { return realTime_; });
    game_ = std::make_unique<game::Game>(options.ScenePath(), options.LevelsPath(), *store_, date_,
                                         *audio_);
    engine::Scene& scene = game_->Scene().Scene();
    scene.random().Seed(options.seed);
    trace_ = std::make_unique<Trace>(scene, trace);
    game::AFHelp::SetSink(trace_.get());
    game_->Controller().listener = trace_.get();
    game::PopupRenderer& popup = *game_->Ui().popup;
    popup.onOpen = [this, &popup](const engine::Node& node) { trace_->OnPopupOpen(popup, node); };
    ui_ = std::make_unique<engine::UiInput>(*game_->Scene().Interface().canvas,
                                            game_->Scene().Common().uiCamera->Camera());
}

Session::~Session() {
    if (game::AFHelp::Sink() == trace_.get()) {
        game::AFHelp::SetSink(nullptr);
    }
    ui_.reset();
    game_.reset();
    store_.reset();
    if (!tempSave_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(tempSave_, ignored);
    }
}

void Session::Frame() {
    engine::Scene& scene = game_->Scene().Scene();
    ui_->Process(scene.pointer());
    const engine::FrameTiming timing = clock_.NextFrame();
    realTime_ = timing.realTime;
    scene.RunFrame(timing.deltaTime, timing.realTime);
    scene.pointer().NextFrame();
    trace_->CheckMerges(game::VehicleContainer::Ins().ComposeGrades());
}

long long Session::FrameCount() const {
    return static_cast<long long>(game_->Scene().Scene().FrameCount());
}

void Session::TouchDown(glm::vec2 screen) {
    engine::Pointer& pointer = game_->Scene().Scene().pointer();
    pointer.position = screen;
    pointer.wentDown = true;
    pointer.held = true;
}

void Session::TouchMove(glm::vec2 screen) {
    engine::Pointer& pointer = game_->Scene().Scene().pointer();
    pointer.position = screen;
    pointer.held = true;
}

void Session::TouchUp(glm::vec2 screen) {
    engine::Pointer& pointer = game_->Scene().Scene().pointer();
    pointer.position = screen;
    pointer.released = true;
    pointer.held = false;
}

engine::Button* Session::FindButton(const std::string& name) {
    game::UIManager& um = game_->Ui();
    const game::PopupRenderer& p = *um.popup;
    const std::pair<const char*, engine::Button*> buttons[] = {
        {"play", um.playBtn},
        {"retry", um.retryBtn},
        {"next", um.nextBtn},
        {"finish", um.finishBtn},
        {"buyPower", game_->Scene().Interface().buyPowerBtn},
        {"buyPowerSure", p.buyPowerSureBtn},
        {"buyPowerClose", p.buyPowerCloseBtn},
        {"powerGetSure", p.powerGetBtn},
        {"tipSure", p.tipSureBtn},
        {"tipClose", p.tipCloseBtn},
        {"stepTipSure", p.stepTipSureBtn},
        {"dragTipSure", p.dragTipSureBtn},
        {"angleTipSure", p.angleTipSureBtn},
        {"columnTipSure", p.columnTipSureBtn},
        {"goldTipSure", p.goldTipSureBtn},
        {"golderTipSure", p.golderTipSureBtn}};
    for (const auto& [key, button] : buttons) {
        if (name == key) {
            return button;
        }
    }
    return nullptr;
}

bool Session::CanPress(const std::string& name) {
    engine::Button* button = FindButton(name);
    return button != nullptr && button->IsInteractable();
}

void Session::Press(const std::string& name) {
    if (engine::Button* button = FindButton(name)) {
        ui_->Press(*button);
    }
}

glm::vec2 Session::ScreenPoint(const glm::vec3& world) {
    return glm::vec2(game_->Scene().Common().mainCamera->WorldToScreenPoint(world));
}

glm::vec2 Session::LaunchScreenPoint() {
    const game::Vehicle* vehicle = game_->Controller().ControlledVehicle();
    const glm::vec3 at = vehicle != nullptr ? vehicle->node().WorldPosition()
                                            : game_->Scene().Shooting().GetSpawnPosition();
    return ScreenPoint(at);
}

glm::vec2 Session::AimScreenPoint(float angle, float pull) {
    const game::Shooter& shooter = game_->Scene().Shooting();
    const glm::vec3 anchor = shooter.dragStart->WorldPosition();
    const float rest = glm::length(shooter.offsetPosition);
    const float longest = glm::distance(anchor, shooter.dragEnd->WorldPosition());
    // The finger's distance from the anchor over the ground: the shooter keeps the pull between
    // rest + minDistance and rest + longest, so 0 and 1 are its two ends.
    const float length = rest + shooter.minDistance + pull * (longest - shooter.minDistance);
    const float turn = glm::radians(angle);
    // The shot leaves opposite the pull: a finger on the -x side sends it toward +x.
    const glm::vec3 ground{anchor.x - std::sin(turn) * length, 0.0f,
                           anchor.z - std::cos(turn) * length};
    return ScreenPoint(ground);
}

void Session::End() {
    game::PlayerManager& pm = game_->Player();
    const game::VehicleContainer& container = game::VehicleContainer::Ins();
    trace_->End(pm.Level(), pm.Power(), pm.Gold(), container.RemainGrades(),
                container.ComposeGrades());
}

}  // namespace sim
