#include "app/sim/bot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "engine/scene/node.h"
#include "game/flow/game_controller.h"
#include "game/flow/game_scene.h"
#include "game/flow/game_setup.h"
#include "game/levels/level_manager.h"
#include "game/shooting/shooter.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_container.h"
#include "game/vehicles/vehicle_manager.h"

namespace sim {
namespace {

// In the order the bot looks for them; the first one usable is pressed.
const char* const BUTTONS[] = {"next",        "retry",         "buyPowerSure", "powerGetSure",
                               "stepTipSure", "columnTipSure", "goldTipSure",  "golderTipSure",
                               "dragTipSure", "angleTipSure",  "tipSure",      "buyPowerClose",
                               "finish",      "play"};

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
        // Aim once the board has settled, or after a while on a board that keeps moving.
        if (waiting_ < SETTLE_FRAMES &&
            session.GameRun().Scene().VehicleSpawner().CheckVehicleMotion()) {
            ++waiting_;
            return;
        }
        waiting_ = 0;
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
    const std::vector<int>& clears = session.GameRun().Levels().ConditionClearVehicles();
    const game::Vehicle* launched = session.GameRun().Controller().ControlledVehicle();
    const glm::vec3 from = scene.Shooting().GetSpawnPosition();
    std::vector<const game::Vehicle*> board;
    for (const game::Vehicle* vehicle :
         game::VehicleContainer::Ins().node().GetBehavioursInChildren<game::Vehicle>()) {
        if (vehicle != launched && vehicle->State() == game::VehicleState::NORMAL) {
            board.push_back(vehicle);
        }
    }
    const auto isClear = [&](const game::Vehicle& vehicle) {
        const auto grade = static_cast<std::size_t>(vehicle.Grade());
        return grade < clears.size() && clears[grade] > 0;
    };
    const auto distanceTo = [&](const game::Vehicle& vehicle) {
        return glm::distance(from, vehicle.node().WorldPosition());
    };
    const auto nearest = [&](auto&& accept) {
        const game::Vehicle* best = nullptr;
        for (const game::Vehicle* vehicle : board) {
            if (accept(*vehicle) && (best == nullptr || distanceTo(*vehicle) < distanceTo(*best))) {
                best = vehicle;
            }
        }
        return best;
    };

    glm::vec3 target = from + glm::vec3(0.0f, 0.0f, 5.0f);
    float pull = 0.5f;
    if (const game::Vehicle* a = nearest(isClear)) {
        // Knock a vehicle of a grade to clear into the nearest other of its grade: hit it on the
        // side away from that one.
        const game::Vehicle* b = nullptr;
        for (const game::Vehicle* v : board) {
            const float d = glm::distance(v->node().WorldPosition(), a->node().WorldPosition());
            if (v != a && v->Grade() == a->Grade() &&
                (b == nullptr ||
                 d < glm::distance(b->node().WorldPosition(), a->node().WorldPosition()))) {
                b = v;
            }
        }
        target = a->node().WorldPosition();
        pull = 1.0f;
        if (b != nullptr) {
            const glm::vec3 away = a->node().WorldPosition() - b->node().WorldPosition();
            const float length = std::hypot(away.x, away.z);
            if (length > 0.0f) {
                constexpr float CONTACT_OFFSET =
                    0.45f;  // world units, about a vehicle's half length
                target += glm::vec3(away.x, 0.0f, away.z) / length * CONTACT_OFFSET;
            }
            pull = PullFor(distanceTo(*a) + length);
        }
    } else if (const game::Vehicle* same = nearest(
                   [&](const game::Vehicle& v) { return v.Grade() == launched->Grade(); })) {
        // Merge the launched vehicle into the nearest of its grade.
        target = same->node().WorldPosition();
        pull = PullFor(distanceTo(*same));
    } else if (const game::Vehicle* any = nearest([](const game::Vehicle&) { return true; })) {
        target = any->node().WorldPosition();
        pull = 1.0f;
    }
    const glm::vec3 to = target - from;
    const float halfCone = scene.Shooting().angleRange * 0.5f;
    const float jitter = random_.Range(-2.0f, 2.0f);  // degrees
    const float angle =
        std::clamp(glm::degrees(std::atan2(to.x, to.z)) + jitter, -halfCone, halfCone);
    return Shot(angle, std::clamp(pull + random_.Range(-0.05f, 0.05f), 0.0f, 1.0f));
}

}  // namespace sim
