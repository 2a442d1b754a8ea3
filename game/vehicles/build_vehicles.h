#pragma once

// game/vehicles/: Vehicles: the vehicle and its states, merges, the explosion area, the container
// of counts, the manager and the builder.

#include <memory>

#include "game/scene_data/scene_context.h"

namespace engine {
class Node;
class PhysicsScene;
}  // namespace engine

namespace game {

class ExplosionArea;
class GradePalette;
class VehicleContainer;
class VehicleManager;

// What the vehicles builder made.
struct VehicleObjects {
    VehicleContainer& container;
    VehicleManager& manager;
    ExplosionArea& explosionArea;
    std::shared_ptr<GradePalette> palette;  // the grades' colours, the usual ones in use
};

// Builds the vehicles from the "vehicles" object of the scene data, under `parent` (the scene's
// root when null):
// - "grades": one object per grade, lowest first, each with "size" (full box size, world units),
//   "mass" (kg), "colour" and "colourBlindColour" (of the second palette, GradePalette); absent
//   gives ten grades from small and light to large and heavy.
//   Each grade becomes a template "Vehicle1", "Vehicle2"... (registered by name): a node with the
//   box body, the clip player and the Vehicle, over a visual child with the look and the shaker.
//   The top grade has no next template, so its vehicles never merge.
// - "body": what every vehicle body shares ("friction", "restitution", "linearDamping",
//   "angularDamping", and "upright", which keeps vehicles from tipping over).
// - "shaker": "curve", "range", "frequency", "moveSpeed" of every vehicle's shaker.
// - "clips": see vehicle_clips.h.
// - "minFinishMotion" of the vehicle manager.
// - "explosionArea": "safeTime", and the trigger box: "position", "size" (world units) and
//   "layer".
// - the container node "VehicleContainer", at the parent's origin.
// Absent values take their defaults; bad ones throw SceneDataError naming the key. The template
// library and the context's physics scene must outlive the vehicles.
VehicleObjects BuildVehicles(SceneContext& context, engine::Node* parent = nullptr);

}  // namespace game
