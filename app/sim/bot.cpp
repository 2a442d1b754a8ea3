#include "app/sim/bot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string_view>

#include "app/sim/aim.h"
#include "app/sim/board_view.h"
#include "game/assembly/game_assembly.h"
#include "game/assembly/game_setup.h"
#include "game/vehicles/vehicle_manager.h"

namespace sim {
namespace {

// In the order the bot looks for them; the first one usable is pressed.
const char* const BUTTONS[] = {"next",        "retry",         "buyPowerSure", "powerGetSure",
                               "stepTipSure", "columnTipSure", "goldTipSure",  "golderTipSure",
                               "dragTipSure", "angleTipSure",  "tipSure",      "buyPowerClose",
                               "finish",      "play"};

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
            session.GameRun().Assembly().VehicleSpawner().CheckVehicleMotion()) {
            ++waiting_;
            return;
        }
        waiting_ = 0;
        shot_ = Aim(session);
        ++shots_;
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
            closedTheFinish_ = closedTheFinish_ || std::string_view{name} == "finish";
            return;
        }
    }
}

Shot Bot::Aim(Session& session) {
    const BoardView board = BoardView::Of(session);
    const std::vector<AimedShot> shots = AimShots(board);
    AimedShot aim{0.0f, 0.5f, 0.0f};
    if (!shots.empty()) {
        aim = shots.front();
    } else if (!board.vehicles.empty()) {
        // Nothing to merge: stir the board by hitting the nearest vehicle in reach.
        const glm::vec2 from = board.launch;
        const auto nearest =
            std::min_element(board.vehicles.begin(), board.vehicles.end(),
                             [&](const BoardVehicle& a, const BoardVehicle& b) {
                                 return glm::distance(from, a.at) < glm::distance(from, b.at);
                             });
        const glm::vec2 to = nearest->at - from;
        aim.angle =
            std::clamp(glm::degrees(std::atan2(to.x, to.y)), -board.halfCone, board.halfCone);
        aim.pull = PullForTravel(glm::length(to) + 1.0f);
    }
    // A player's hand is not exact: the aim varies a little from run to run.
    const float angle = std::clamp(aim.angle + random_.Range(-ANGLE_SPREAD, ANGLE_SPREAD),
                                   -board.halfCone, board.halfCone);
    const float pull = std::clamp(aim.pull + random_.Range(-PULL_SPREAD, PULL_SPREAD), 0.0f, 1.0f);
    return Shot(angle, pull);
}

}  // namespace sim
