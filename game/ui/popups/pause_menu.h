#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/pause_hold.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

// The pause menu's widgets, made by its builder.
struct PauseMenuWidgets {
    engine::Node& menu;  // the backdrop and the panel; hidden while closed
    engine::Button& pauseBtn;
    engine::Button& resumeBtn;
    engine::Button& restartBtn;
    engine::Text& restartCostText;  // under restart: what it costs
    engine::Button& homeBtn;
    engine::Text& homeCostText;  // under home: that the level's cost stays spent
    engine::Button& musicBtn;    // their labels and steps are the volume controls'
    engine::Button& soundBtn;
    engine::Button& settingsBtn;  // opens the settings over the menu; the flow wires it
};

// The pause menu of a level in play. The pause button of the heads-up display opens it: the
// scene pauses (the game's clocks stand still, nothing moves, its routines wait) and a small
// menu over everything offers resume, restart, home, the music and sound volumes and the settings.
// Restart and home close the menu, let the scene run again and hand over to the game flow, which
// charges a restart as it charges a retry; each says so under its button when the menu opens. The
// game flow makes the pause button usable while the level plays: its start animation and its turns.
// The menu holds a pause of its own: the window going away and coming back while it is open leaves
// the game paused until RESUME.
class PauseMenu : public engine::Behaviour, public PauseMenuWidgets {
public:
    explicit PauseMenu(const PauseMenuWidgets& widgets) : PauseMenuWidgets(widgets) {}

    // From the game flow: what restart and home do once the menu has closed.
    std::function<void()> onRestart;
    std::function<void()> onHome;
    // From the game flow: the gasoline the level in play cost, which a restart costs again.
    std::function<int()> levelCost;

    // Wires the buttons and closes the menu; the pause button starts unusable.
    void Init();
    void Open();
    void Close();
    bool IsOpen() const;

private:
    void ShowCosts();

    engine::PauseHold pause_;  // while open
};

}  // namespace game
