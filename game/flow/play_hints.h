#pragma once

#include <string>

namespace game {

class HintView;
struct LevelPlan;
class PlayerManager;
class VehicleContainer;

// The words that teach the first minutes while the player plays on. On the very first level,
// from its first turn to its end: that two vehicles of the same number merge, and what its goal
// card asks. The first time in the life of the save that a vehicle stops in the explosion area
// (it begins to overload): what that area does, for a few seconds; its flag is saved as the
// words show.
class PlayHints {
public:
    struct Parts {
        PlayerManager& player;
        const VehicleContainer& vehicles;  // counts the vehicles that began to overload
        HintView& hint;
    };

    explicit PlayHints(const Parts& parts);

    float explosionSeconds = 6.0f;  // seconds of real time the explosion words stay

    // Play opens on a level planned so; firstLevel: the very first level of the game.
    void OnPlayOpen(bool firstLevel, const LevelPlan& plan);
    // Once a frame while a level is in play.
    void Update();
    // The level ended or was left: its words go.
    void Hide();

    // What the first level's second line says of its goals: the first compose goal's count and
    // the number of the vehicle to make.
    static std::string GoalCardLine(const LevelPlan& plan);

private:
    PlayerManager& player_;
    const VehicleContainer& vehicles_;
    HintView& hint_;
    bool explosionDue_ = false;  // read from the save as play opens, not every frame
};

}  // namespace game
