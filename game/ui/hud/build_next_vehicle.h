#pragma once

#include "game/ui/shared/ui_build.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game {

class NextVehicleView;

// The card of the next vehicle's grade, placed by the game beside the launch area; values: the
// interface's "nextVehicle".
NextVehicleView& BuildNextVehicle(UiBuild& build, engine::Node& parent, engine::Camera& mainCamera);

}  // namespace game
