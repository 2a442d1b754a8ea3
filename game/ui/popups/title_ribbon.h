#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct UiBuild;

// A popup's title: heavy white letters on an orange ribbon across the top of its panel, the
// first thing read; what the popup says comes under it in a quieter colour, its primary action
// in green at the bottom and the others in blue beside or under it. The ribbon stays clear of
// a close button in the panel's top right corner. The title is the panel's child "title".
engine::Text& TitleRibbon(const UiBuild& build, engine::Node& panel, const std::string& title,
                          glm::vec2 panelSize);

// Gives a panel of `panelSize` with its title ribbon the size it takes in the landscape
// arrangement (LandscapePlace); the ribbon and title keep their distance from its top edge.
void PlacePanelInLandscape(engine::Node& panel, glm::vec2 panelSize, glm::vec2 landscapeSize);

}  // namespace game
