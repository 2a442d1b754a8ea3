/*
 * Turns a lost level's goals and counts into a centred row of icons with numbers or ticks. Set
 * gathers the goals into one list, cuts it to the places there are and has Place fill each; Place
 * also records the number for Left.
 */
#include "game/ui/popups/goals_left_view.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/levels/level_plan.h"

namespace game {

void GoalsLeftView::Set(const LevelGoals& goals, const std::vector<int>& remains,
                        const std::vector<int>& composes) {
    struct Entry {
        int grade;
        int left;
        bool clear;
    };
    std::vector<Entry> entries;
    // A grade missing from either list is skipped, and a goal of 0 is no goal.
    for (std::size_t g = 0; g < goals.clear.size() && g < remains.size(); ++g) {
        if (goals.clear[g] > 0) {
            entries.push_back({static_cast<int>(g), std::max(remains[g], 0), true});
        }
    }
    // A goal of 5 with 3 composed leaves 2; with 7 composed the -2 becomes 0, a goal met.
    for (std::size_t g = 0; g < goals.make.size() && g < composes.size(); ++g) {
        if (goals.make[g] > 0) {
            entries.push_back(
                {static_cast<int>(g), std::max(goals.make[g] - composes[g], 0), false});
        }
    }
    const std::size_t shown = std::min(entries.size(), slots_.size());
    left_.clear();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].node.SetActive(i < shown);
    }
    for (std::size_t i = 0; i < shown; ++i) {
        Place(i, entries[i].grade, entries[i].left, entries[i].clear);
        // Centred: the first place stands half the row's width left of the middle.
        const float x = spacing * (static_cast<float>(i) - static_cast<float>(shown - 1) * 0.5f);
        // With spacing 100, three places stand at -100, 0 and 100, two at -50 and 50; the height
        // stays as built.
        auto* rect = slots_[i].node.GetBehaviour<engine::RectTransform>();
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    }
    heading_.node().SetActive(shown > 0);
}

void GoalsLeftView::Place(std::size_t index, int grade, int left, bool clear) {
    const GoalLeftSlot& slot = slots_[index];
    // A grade without a sprite leaves the slot's icon as it was.
    if (grade >= 0 && static_cast<std::size_t>(grade) < gradeSprites.size()) {
        slot.icon.sprite = gradeSprites[static_cast<std::size_t>(grade)];
    }
    slot.count.text = std::to_string(left);
    slot.count.node().SetActive(left > 0);
    slot.doneMark.SetActive(left == 0);
    slot.clearMark.SetActive(clear);
    left_.push_back(left);
}

}  // namespace game
