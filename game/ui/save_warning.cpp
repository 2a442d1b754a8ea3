#include "game/ui/save_warning.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/shared/ui_parts.h"

namespace game {
namespace {

// Canvas units above the reference screen's centre: below the top bar and the step counter,
// above the goals.
constexpr float STRIP_Y = 322.0f;
constexpr glm::vec2 STRIP_SIZE{540.0f, 38.0f};
constexpr glm::vec4 STRIP_COLOUR{0.62f, 0.11f, 0.11f, 0.92f};

}  // namespace

void SaveWarning::Update() {
    // A view, not a copy: this runs every frame, and play makes no heap allocations.
    const std::string_view problem = store_.SaveProblem();
    if (problem != shown_) {
        Show(problem);
        nextTry_ = scene().RealTime() + retrySeconds;
    }
    if (!shown_.empty() && scene().RealTime() >= nextTry_) {
        nextTry_ = scene().RealTime() + retrySeconds;
        store_.RetrySave();
    }
}

std::string SaveWarning::Shown() const {
    return shown_.empty() ? std::string() : text_.text;
}

void SaveWarning::Show(std::string_view problem) {
    shown_ = problem;
    text_.text = PREFIX + shown_;
    // The strip is this node's only child: hiding it keeps the warning's Update running.
    text_.node().Parent()->SetActive(!problem.empty());
}

SaveWarning& BuildSaveWarning(engine::Node& column, glm::vec2 reference,
                              engine::KeyValueStore& store) {
    engine::Node& frame = UiParts::EdgeFrame(column, "saveWarning", 1.0f, reference).node();
    engine::Image& strip =
        UiParts::Picture(frame, "strip", "", {0.0f, STRIP_Y}, STRIP_SIZE, STRIP_COLOUR);
    // A notice, not a control: touches go through it to the game.
    strip.raycastTarget = false;
    engine::Text& text = UiParts::Label(strip.node(), "text", "", glm::vec2(0.0f),
                                        STRIP_SIZE - 16.0f, 22.0f, engine::FontWeight::Body);
    strip.node().SetActive(false);
    return frame.AddBehaviour<SaveWarning>(store, text);
}

}  // namespace game
