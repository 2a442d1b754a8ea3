/*
 * Shows two lines of text by switching their node on and off, with a routine as an optional timer.
 */
#include "game/ui/hud/hint_view.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace game {

void HintView::Show(const std::string& first, const std::string& second, float seconds) {
    firstLine_.text = first;
    secondLine_.text = second;
    node().SetActive(true);
    // Drops the timer of an earlier Show, which would otherwise hide the new words too soon.
    StopAllRoutines();
    if (seconds > 0.0f) {
        StartRoutine(HideAfter(seconds));
    }
}

void HintView::Hide() {
    StopAllRoutines();
    node().SetActive(false);
}

bool HintView::IsShown() const {
    return node().ActiveSelf();
}

const std::string& HintView::FirstLine() const {
    return firstLine_.text;
}

const std::string& HintView::SecondLine() const {
    return secondLine_.text;
}

engine::Routine HintView::HideAfter(float seconds) {
    co_await engine::WaitRealSeconds{seconds};
    node().SetActive(false);
}

}  // namespace game
