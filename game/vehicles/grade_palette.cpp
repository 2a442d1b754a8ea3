/*
 * Looks up a grade's colour in whichever set is in use and repaints vehicles that already exist,
 * since each look keeps its own copy of the colour and does not follow a switch of set.
 */
#include "game/vehicles/grade_palette.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_clips.h"
#include "game/vehicles/vehicle_look.h"

namespace game {

GradePalette::GradePalette(std::vector<glm::vec4> usual, std::vector<glm::vec4> colourBlind)
    : usual_(std::move(usual)), colourBlind_(std::move(colourBlind)) {}

glm::vec4 GradePalette::Colour(int grade) const {
    const std::vector<glm::vec4>& colours = InUse();
    // Has to come before the clamp, whose upper bound would be -1 for an empty set. White stands
    // in.
    if (colours.empty()) {
        return glm::vec4(1.0f);
    }
    // With ten colours, grade 12 gives the last and grade -1 the first.
    return colours[static_cast<std::size_t>(
        std::clamp(grade, 0, static_cast<int>(colours.size()) - 1))];
}

void RecolourVehicles(engine::Node& vehicles, const GradePalette& palette) {
    for (Vehicle* vehicle : vehicles.GetBehavioursInChildren<Vehicle>(true)) {
        if (engine::Node* visual = vehicle->node().Find(VEHICLE_VISUAL)) {
            if (auto* look = visual->GetBehaviour<VehicleLook>()) {
                look->colour = palette.Colour(vehicle->Grade());
            }
        }
    }
}

}  // namespace game
