#pragma once

#include <vector>

namespace engine {
class Button;
}

namespace game {
class Game;
}

namespace sim {

// A button that scripts press ({"press": "play"}): its name and where the game keeps it.
struct ScriptButton {
    const char* name;
    engine::Button* (*find)(game::Game& game);
};

// Every button a script may press; the one list that both reading scripts and pressing use.
const std::vector<ScriptButton>& ScriptButtons();

}  // namespace sim
