#pragma once

// game/ui/home/: The home screen's builders: the title, the level reached and the buttons, and the
// gasoline and gold bar over the screens.

#include "game/ui/shared/ui_build.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

// The home screen's widgets: the manager's and those the flow wires.
struct HomeWidgets {
    engine::Node& home;
    engine::Text& levelText;
    engine::Button& playBtn;
    engine::Button& mapBtn;
    engine::Button& settingsBtn;
    // Today's daily level, with the line that says the date's state (DailyStateText).
    engine::Button& dailyBtn;
    engine::Text& dailyText;
};
// The title and the level at the top, the buttons at the bottom.
HomeWidgets BuildHome(UiBuild& build, engine::Node& column);

// The gasoline and gold bar at the top.
struct InfoPowerWidgets {
    engine::Node& panel;
    engine::Text& powerText;
    engine::Text& goldText;
    engine::Text& refillText;     // under the gasoline: the time to the refill
    engine::Button& buyPowerBtn;  // "+" by the gasoline
};
InfoPowerWidgets BuildInfoPower(UiBuild& build, engine::Node& column);

}  // namespace game
