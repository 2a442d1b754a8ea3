#pragma once

// game/ui/hud/: The heads-up display of a level in play and its builders: the goals and their tips,
// the goal banner, the step counter, the level bar, the icons that fly into the goals and the card
// of the next vehicle.

#include <cstddef>
#include <string>
#include <vector>

#include "game/ui/shared/ui_build.h"

namespace engine {
class ClipPlayer;
class Node;
}  // namespace engine

namespace game {

class Goal;
class GroupAdjust;
class LevelView;
class MoveView;
class StepView;

// A step counter (digits and infinity sign) centred at pos; values: its "step" object.
StepView& BuildStepCounter(UiBuild& build, engine::Node& parent, const std::string& name,
                           glm::vec2 pos, const SceneValues& values);

// The heads-up display at the column's top: the level bar, the step counter and the goal
// slots; `flight` is the template of the icons that fly to the goals.
struct HudWidgets {
    engine::ClipPlayer& hud;
    LevelView& levelView;
    StepView& stepView;
    GroupAdjust& goalAdjust;  // centres the goals shown
    std::vector<Goal*> goals;
};
HudWidgets BuildHud(UiBuild& build, engine::Node& column, const MoveView& flight);

// The goal banner at the column's middle, whose goals enter goalsShowTime (seconds of real
// time) after it shows; it has at most hudSlots slots, one for each slot of the heads-up display.
struct BannerWidgets {
    engine::ClipPlayer& banner;
    std::vector<Goal*> goals;
};
BannerWidgets BuildBanner(UiBuild& build, engine::Node& column, const MoveView& flight,
                          float goalsShowTime, std::size_t hudSlots);

}  // namespace game
