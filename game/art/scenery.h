#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Node;
}  // namespace engine

namespace game {

// The country round the play area: round trees, bushes and rocks standing on the land, where
// wide screens (tablets, landscape) would otherwise show a bare field. They are still meshes
// (merged with the land into its one draw), have no bodies and take nothing from the game's
// random generator: the same scenery on every run.
//
// They stand beside the play area and behind it, outside what a phone held upright sees (its
// view is framed to the play area's width): there they would cost pixels shaded on every frame
// of the commonest screen, mostly under its top bar and goal card.
//
// `parent`: the node to plant them under, unscaled; `outer`: the play area's outer footprint,
// its walls included (world units: the centre and the full size, x and z); `groundY`: the
// land's top.
void PlantScenery(engine::Node& parent, glm::vec3 outerCentre, glm::vec3 outerSize, float groundY);

}  // namespace game
