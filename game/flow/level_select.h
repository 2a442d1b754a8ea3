#pragma once

#include <functional>

namespace engine {
class Button;
}

namespace game {

class LevelManager;
class LevelMapScreen;
class PlayerManager;
class UIManager;

// The level map's part of the game flow. The home screen's map button opens the map at the level
// reached; an open level pressed on it starts as play would start it (its power paid, or the
// purchase offer or the refill tip when there is too little) and the map closes when the level
// starts. A level below the level reached is a replay: it does not move the level reached, and
// the home screen's play still starts the level reached.
class LevelSelect {
public:
    // Everything must outlive this object, which must outlive the buttons' listeners (the scene).
    // Construct it before the scene starts: its handler on the play button must run before the
    // interface's, which UIManager::Init adds.
    LevelSelect(PlayerManager& player, LevelManager& levels, UIManager& ui, LevelMapScreen& map,
                engine::Button& mapBtn);
    LevelSelect(const LevelSelect&) = delete;
    LevelSelect& operator=(const LevelSelect&) = delete;

    // Told just before play or the level map starts a level of the table.
    std::function<void()> onTablePlay;

    void OpenMap();
    // Starts `level` if it is open: in the table and not beyond the level reached. Returns
    // whether it started.
    bool Play(int level);
    // The current level becomes the level reached again (if the table holds it).
    void SelectLevelReached();

private:
    PlayerManager& player_;
    LevelManager& levels_;
    UIManager& ui_;
    LevelMapScreen& map_;
};

}  // namespace game
