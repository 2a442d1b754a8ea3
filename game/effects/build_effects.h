#pragma once

#include "game/scene_data/scene_context.h"
#include "game/scene_data/scene_values.h"

namespace engine {
class AudioDevice;
class Camera;
class Node;
class Scene;
class TemplateLibrary;
}  // namespace engine

namespace game {

class CameraManager;
class EffectManager;

// Builds the effect manager from the "effects" object of the scene data: its tuning values (the
// manager's defaults where absent), the synthesised sounds on audio sources below its node
// (volumes from "volumes"), the drag smoke with the drag sound, the win and fail effects, and
// the one-shot effect templates, which are also registered by name:
// "effects.vehicleExplosion", "effects.goldExplosion", "effects.compose0", "effects.compose1"...
// Each template is a particle burst that removes itself once it is over. The merges' moments
// (MergeMoments) come with their burst ("mergeBurst", particle values as the effects').
EffectManager& BuildEffects(SceneContext& ctx);
// The same from its parts, for builders without a physics world (tools, tests).
EffectManager& BuildEffects(engine::Scene& scene, engine::AudioDevice& audio,
                            engine::TemplateLibrary& templates, const SceneValues& effects);

// The merges' moments' parts that live on the view: the shake on the main camera and the combo's
// and best grade's words on the canvas (under `canvas`, a node of the interface's canvas).
void BuildMergeMomentsView(EffectManager& effects, engine::Camera& mainCamera,
                           const engine::Camera& uiCamera, engine::Node& canvas);

// Puts the camera manager on the main camera's node, from the "camera" object of the scene data
// ("speed", "viewRange" in degrees). Without a "viewRange" the view keeps the camera's own field
// of view, at rest and at full pull.
CameraManager& BuildCameraManager(engine::Camera& mainCamera, const SceneValues& camera);

}  // namespace game
