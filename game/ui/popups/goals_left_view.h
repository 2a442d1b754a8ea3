#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct LevelGoals;

// One place of the row: the grade's icon, what is left of its goal, and the marks of a clear
// goal and of a goal met.
struct GoalLeftSlot {
    engine::Node& node;
    engine::Image& icon;
    engine::Text& count;
    engine::Node& clearMark;
    engine::Node& doneMark;
};

// How close a lost level came, on its fail popup: each goal of the level with what was left of
// it, in the heads-up display's order (clear goals, then compose goals, each by grade). A compose
// goal shows the merges still missing, a clear goal the vehicles of its grade still on the
// board; a goal met shows a tick instead of a number. The shown places stand centred.
class GoalsLeftView : public engine::Behaviour {
public:
    GoalsLeftView(std::vector<GoalLeftSlot> slots, engine::Text& heading)
        : slots_(std::move(slots)), heading_(heading) {}

    // From the scene.
    std::vector<std::string> gradeSprites;  // the icon of each grade
    float spacing = 100.0f;                 // canvas units between the centres of two places

    // goals: the level's; remains and composes: its counts by grade as it was lost. Goals beyond
    // the places are left out.
    void Set(const LevelGoals& goals, const std::vector<int>& remains,
             const std::vector<int>& composes);
    // What each shown place says is left, in order: 0 for a goal met.
    const std::vector<int>& Left() const { return left_; }

private:
    void Place(std::size_t index, int grade, int left, bool clear);

    std::vector<GoalLeftSlot> slots_;
    engine::Text& heading_;
    std::vector<int> left_;
};

}  // namespace game
