#pragma once

#include <optional>
#include <string>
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
// Besides them, "level-N" (LevelButtonNumber).
const std::vector<ScriptButton>& ScriptButtons();

// "level-N", N from 1: the level map's marker of level N (as the map numbers it). Nothing for
// any other name.
std::optional<int> LevelButtonNumber(const std::string& name);

}  // namespace sim
