#pragma once

#include <memory>
#include <vector>

#include "engine/animation/clip.h"
#include "game/scene_data/scene_values.h"

namespace game {

// Name of the child that carries a vehicle's look and shaker; the vehicle clips animate it.
inline constexpr const char* VEHICLE_VISUAL = "Visual";

// The clips every vehicle plays, "VehicleNormal" (the pop on spawn and on return to normal),
// "VehicleExplode" (the shrink of a merge or explosion) and "VehicleOverload" (the swelling count
// down), all on the scale of the visual child. The key "clips" of `vehicles` replaces them with a
// list of clips in the clip format; it must hold all three, animating only the vehicle's node or
// its visual child. Bad clips throw SceneDataError naming "vehicles.clips".
std::vector<std::shared_ptr<const engine::Clip>> ReadVehicleClips(const SceneValues& vehicles);

// The clips used when the scene data gives none, in the clip format.
nlohmann::json DefaultVehicleClips();

}  // namespace game
