/*
 * Reveals the earned stars one by one when the popup is shown. Set or SetTitle stores the count,
 * OnEnable starts the LightUp routine, and a press seen in Update ends it early through LightAll.
 * lit_ tells both paths how far the reveal has come.
 */
#include "game/ui/popups/win_stars.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/tool_routines.h"
#include "game/effects/effect_manager.h"

namespace game {

void WinStars::Set(int level, int earned) {
    SetTitle(levelLabel + std::to_string(level + 1), earned);
}

void WinStars::SetTitle(std::string title, int earned) {
    // Keeps later indexing inside stars: 5 earned with three stars counts as 3.
    earned_ = std::clamp(earned, 0, static_cast<int>(stars.size()));
    levelText.text = std::move(title);
    Dim();
}

void WinStars::OnEnable() {
    StopAllRoutines();
    Dim();
    StartRoutine(LightUp());
}

void WinStars::Update() {
    // Any press: the popup's backdrop claims them all.
    if (lit_ < earned_ && scene().pointer().wentDown) {
        LightAll();
    }
}

void WinStars::LightAll() {
    // Stopped first, or LightUp would go on scaling stars and playing sounds.
    StopAllRoutines();
    const float end = Tool::GetMaxTime(popCurve);
    for (int i = 0; i < earned_; ++i) {
        engine::Image& star = *stars[static_cast<std::size_t>(i)];
        star.color = litColour;
        star.node().SetLocalScale(glm::vec3(popCurve.Evaluate(end)));
    }
    if (lit_ < earned_) {
        // With 3 earned and 1 lit, only the third star's sound plays, not two at once.
        effects_.PlayStar(earned_ - 1);
    }
    lit_ = earned_;
}

void WinStars::Dim() {
    lit_ = 0;
    for (engine::Image* star : stars) {
        star->color = dimColour;
        // A reveal cut off mid-pop may have left another scale.
        star->node().SetLocalScale(glm::vec3(1.0f));
    }
}

engine::Routine WinStars::LightUp() {
    co_await engine::WaitRealSeconds{firstDelay};
    const float end = Tool::GetMaxTime(popCurve);
    for (int i = 0; i < earned_; ++i) {
        engine::Node& star = stars[static_cast<std::size_t>(i)]->node();
        stars[static_cast<std::size_t>(i)]->color = litColour;
        // Counted as the pop begins, so a tap during the last star's pop skips nothing.
        lit_ = i + 1;
        effects_.PlayStar(i);
        for (float time = 0.0f; time < end;) {
            time += scene().DeltaTime();
            star.SetLocalScale(glm::vec3(popCurve.Evaluate(time)));
            co_await engine::NextFrame{};
        }
        star.SetLocalScale(glm::vec3(popCurve.Evaluate(end)));
        co_await engine::WaitRealSeconds{starInterval};
    }
}

}  // namespace game
