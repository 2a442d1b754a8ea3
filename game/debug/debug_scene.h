#pragma once

namespace engine {
class Node;
}

namespace game {

class Test;
class UIManager;
struct UiBuild;

// The debug panel `Test` in the top left corner, over the rest of the interface: the chapter and
// stage lists and the reset, add-gold and add-power buttons, whose amounts come from the "debug"
// object of the interface's data. Its pm and lm are left for the game flow to set.
Test& BuildDebugPanel(UiBuild& build, engine::Node& root, UIManager& manager);

}  // namespace game
