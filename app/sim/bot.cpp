#include "app/sim/bot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/scene/node.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_setup.h"
#include "game/scene/game_scene.h"
#include "game/shooting/shooter.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"

namespace sim {
namespace {

// In the order the bot looks for them; the first one usable is pressed.
const char* const BUTTONS[] = {"next",          "retry",         "buyPowerSure", "powerGetSure",
                               "stepTipSure",   "columnTipSure", "goldTipSure",  "golderTipSure",
                               "dragTipSure",   "angleTipSure",  "tipSure",      "buyPowerClose",
                               "finish",        "play"};

// Pull for a target at `distance` world units from the launch point: enough to reach it and
// push it a little; a full pull for the far end of the board.
float PullFor(float distance) {
    constexpr float FULL_PULL_DISTANCE = 11.0f;  // world units
    return std::clamp(0.15f + distance / FULL_PULL_DISTANCE, 0.25f, 1.0f);
}

}  // namespace

void Bot::BeforeFrame(Session& session) {
    if (shot_) {
        if (shot_->BeforeFrame(session)) {
            shot_.reset();
        }
        return;
    }
    if (Shot::CanStart(session)) {
        shot_ = Aim(session);
        shot_->BeforeFrame(session);
        return;
    }
    if (session.FrameCount() == 0 || session.FrameCount() - lastPress_ < PRESS_COOLDOWN) {
        return;
    }
    for (const char* name : BUTTONS) {
        if (session.CanPress(name)) {
            session.Press(name);
            lastPress_ = session.FrameCount();
            return;
        }
    }
}

Shot Bot::Aim(Session& session) {
    game::GameScene& scene = session.GameRun().Scene();
    const game::Vehicle* launched = session.GameRun().Controller().ControlledVehicle();
    const glm::vec3 from = scene.Shooting().GetSpawnPosition();
    const game::Vehicle* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const game::Vehicle* vehicle :
         game::VehicleContainer::Ins().node().GetBehavioursInChildren<game::Vehicle>()) {
        if (vehicle == launched || vehicle->State() != game::VehicleState::NORMAL) {
            continue;
        }
        // The launched grade first; any vehicle, farther counted, when none of it is left.
        const float penalty = vehicle->Grade() == launched->Grade() ? 0.0f : 100.0f;
        const float distance = glm::distance(from, vehicle->node().WorldPosition()) + penalty;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = vehicle;
        }
    }
    const float jitter = random_.Range(-2.0f, 2.0f);  // degrees
    if (best == nullptr) {
        return Shot(jitter, 0.5f);
    }
    const glm::vec3 to = best->node().WorldPosition() - from;
    const float halfCone = scene.Shooting().angleRange * 0.5f;
    const float angle = std::clamp(glm::degrees(std::atan2(to.x, to.z)) + jitter, -halfCone,
                                   halfCone);
    const float distance = std::hypot(to.x, to.z);
    return Shot(angle, PullFor(distance) + random_.Range(-0.05f, 0.05f));
}

}  // namespace sim
