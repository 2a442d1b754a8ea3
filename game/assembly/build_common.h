#pragma once

#include "game/scene_data/scene_context.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game {

class CollidedWorld;
class LayerManager;
class MainCanvas;
class UICamera;

// The objects every level stands on: the physics layers, the walls of the play area with its
// floor, the cameras and the canvas.
struct CommonObjects {
    LayerManager& layers;
    CollidedWorld& world;
    engine::Node& ground;  // the floor the vehicles stand on (ground layer)
    engine::Camera& mainCamera;
    UICamera& uiCamera;
    MainCanvas& canvas;
};

// Builds them from the "layers", "world" and "cameras" objects of the scene data. The layer
// indices are resolved later, at game start-up (LayerManager::Init), but the collision matrix
// is set here. Walls sit on the block layer, the floor on the ground layer.
CommonObjects BuildCommon(SceneContext& ctx);

}  // namespace game
