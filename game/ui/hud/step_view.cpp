/*
 * Shows a number as digit sprites or an infinity sign. Set first decides whether to start the
 * pulse, then fills the slots and hides the unused ones. The pulse runs as a routine over later
 * frames and touches only scale and alpha, so it never disturbs the sprites Set has chosen.
 */
#include "game/ui/hud/step_view.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/common/tool_routines.h"

namespace game {
namespace {

void ShowDigit(engine::Image& slot, const std::vector<std::string>& sprites, int digit) {
    slot.sprite = sprites.at(static_cast<std::size_t>(digit));
    slot.node().SetActive(true);
}

}  // namespace

void StepView::Set(int value) {
    // While the counter is hidden oldNum_ stays as it was, so the first Set after it is shown
    // pulses if the number differs from the last one pulsed.
    if (node().ActiveInHierarchy() && value != oldNum_) {
        // One pulse at a time: a new number starts the pulse over.
        StopAllRoutines();
        StartRoutine(Pulse());
        oldNum_ = value;
    }
    if (value < 0) {
        numContainer.SetActive(false);
        infinity.SetActive(true);
        return;
    }
    numContainer.SetActive(true);
    infinity.SetActive(false);
    std::size_t firstHidden = 0;
    // Ten is the one two-digit number drawn with sprite2s, so its digits are written out here.
    if (value == 10) {
        ShowDigit(*images.at(0), sprite2s, 1);
        ShowDigit(*images.at(1), sprite2s, 0);
        firstHidden = 2;
    } else if (value <= 9) {
        ShowDigit(*images.at(0), sprite2s, value);
        firstHidden = 1;
    } else {
        // Right-aligned, ones first; higher digits than slots are dropped.
        std::size_t slot = images.size();
        // With three slots, 47 puts 7 in slot 2 and 4 in slot 1, and slot 0 is hidden below; with
        // two slots, 123 shows 23.
        for (int rest = value; rest > 0 && slot > 0; rest /= 10) {
            --slot;
            ShowDigit(*images.at(slot), sprite1s, rest % 10);
        }
        for (std::size_t i = 0; i < slot; ++i) {
            images[i]->node().SetActive(false);
        }
        return;
    }
    for (std::size_t i = firstHidden; i < images.size(); ++i) {
        images[i]->node().SetActive(false);
    }
}

engine::Routine StepView::Pulse() {
    float time = 0.0f;
    const float end = Tool::GetMaxTime(curveScale);
    while (time < end) {
        time += scene().DeltaTime();
        Apply(time);
        co_await engine::NextFrame{};
    }
    // The last frame's time can pass the end, so the pulse finishes on the curves' values at
    // exactly that time.
    Apply(end);
}

void StepView::Apply(float time) {
    num.SetLocalScale(glm::vec3(curveScale.Evaluate(time)));
    // Only the alpha: the digits keep their tint.
    const float alpha = curveAlpha.Evaluate(time);
    for (engine::Image* image : images) {
        image->color.a = alpha;
    }
}

}  // namespace game
