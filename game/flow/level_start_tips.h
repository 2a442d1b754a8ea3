#pragma once

#include <functional>

namespace engine {
class Button;
}

namespace game {

class HelpView;
struct LevelPlan;
class PlayerManager;
class Shooter;
class UIManager;

// The one-time tips at a level start, each seen once in the life of the save: the first level
// with columns gets the column tip, else the first with gold pickups the gold tip, else the first
// with the gold carrier its tip, else the first other level with a step limit the step tip; at
// most one per level start. Each flag is saved as its tip opens, so a tip stays seen even if the
// game is closed before it is confirmed. A tip's OK opens play; the drag and angle tips' OK also
// show their tutorial hand over the launch point.
class LevelStartTips {
public:
    // The OK buttons of the tips.
    struct Buttons {
        engine::Button& drag;
        engine::Button& angle;
        engine::Button& step;
        engine::Button& column;
        engine::Button& gold;
        engine::Button& golder;
    };
    struct Parts {
        PlayerManager& player;
        UIManager& ui;
        HelpView& help;
        Shooter& shooter;
        Buttons buttons;
        std::function<void()> openPlay;  // what a tip's OK does last
    };

    explicit LevelStartTips(Parts parts);

    // Adds the OK buttons' handlers; once, at start-up.
    void Listen();
    // At the end of the start animation of the level planned so: shows the tip due, if any.
    // False when none is: play may open at once.
    bool ShowDue(const LevelPlan& plan);

private:
    PlayerManager& player_;
    UIManager& ui_;
    HelpView& help_;
    Shooter& shooter_;
    Buttons buttons_;
    std::function<void()> openPlay_;
};

}  // namespace game
