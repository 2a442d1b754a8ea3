#pragma once

// game/shooting/: Shooting: the slingshot's geometry, the shooter, the tutorial hands and their
// builder.

#include "game/scene_data/scene_context.h"

namespace engine {
class Camera;
class Node;
class PhysicsScene;
}  // namespace engine

namespace game {

class HelpView;
class Shooter;

// What the shooting builder makes.
struct ShootingObjects {
    Shooter& shooter;
    HelpView& help;
};

// Builds the slingshot and the tutorial hands from the "shooter" object of the scene data. Every
// position is in world units, every angle in degrees; an absent value takes its default:
//
//   "angleRange"      60             full width of the aiming cone, 0..360
//   "minDistance"     1              least pull beyond the rest distance, 0 up to the distance
//                                    from dragStart to dragEnd
//   "offsetPosition"  [0, 0, -1]     spawn point from dragStart
//   "forceCurve"      [[0, 1], [1, 4]]  speed factor (1/s) by normalised pull; value at the last
//                                    key not 0
//   "dragStart"       [0, 0.25, -1.5]  the slingshot's anchor, at the held vehicle's centre
//   "dragEnd"         [0, 0.25, -4]  its distance from dragStart is the longest pull
//   "pointer"         {"position": dragStart}  the aim pointer
//   "routeMarkers"    {"count": 24, "scale": 0.15, "spacing": 0.6, "hitScale": 0.45}  at least 2
//                                    dots, about spacing apart along the route, shown with the
//                                    pointer; the mark where the route touches something is
//                                    hitScale wide
//   "hands"           {"drag": hand, "angle": hand}, hand = {"delay": 1 (s of real time),
//                     "offset": [0, 0, 0] (UI units from the launch point),
//                     "curveMoveDown": [[0, 40], [0.4, 0]], "curveMoveUp": [[0, 0], [0.4, 40]]
//                     (local height in UI units by seconds)}
//
// Bad values raise SceneDataError naming the key. The shooter casts its rays in `physics` through
// `mainCamera`; the hands live on `canvas`, the interface's rectangle that UICamera looks at.
// Nothing is initialised: the game's start-up calls Init on both.
ShootingObjects BuildShooter(SceneContext& ctx, engine::Camera& mainCamera, engine::Node& canvas);

}  // namespace game
