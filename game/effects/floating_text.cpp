/*
 * Shows a word over a world point and animates it by age. Show turns the point into a canvas
 * position, records it as the start and resets the age; Update then adds frame time and lets Place
 * derive position, scale and alpha from the age alone. Once the age reaches Length the node is
 * hidden. The initial age is huge, so a text never shown is hidden by its first Update.
 */
#include "game/effects/floating_text.h"

#include <algorithm>

#include "engine/rendering/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_conversions.h"
#include "engine/ui/text.h"

namespace game {

FloatingText::FloatingText(engine::Text& text, const engine::Camera& mainCamera,
                           const engine::Camera& uiCamera)
    : text_(text), mainCamera_(mainCamera), uiCamera_(uiCamera) {}

const std::string& FloatingText::Words() const {
    return text_.text;
}

void FloatingText::Show(const std::string& words, glm::vec3 world) {
    text_.text = words;
    engine::RectTransform& rect = text_.Rect();
    const glm::vec3 screen = mainCamera_.WorldToScreenPoint(world);
    // Without a parent, or when the conversion gives no point, the word pops up from where its
    // node already stands.
    if (const engine::RectTransform* parent = rect.ParentRect()) {
        if (const auto local =
                engine::RectangleScreenPointToLocal(*parent, glm::vec2(screen), uiCamera_)) {
            // Anchored at the parent's pivot, the anchored position is the parent's local point.
            rect.SetAnchors(parent->Pivot(), parent->Pivot());
            rect.SetAnchoredPosition(*local + glm::vec2(0.0f, lift));
        }
    }
    // Read only after the anchored position is set, because Place measures the rise from this
    // point.
    start_ = node().LocalPosition();
    age_ = 0.0f;
    node().SetActive(true);
    Place(0.0f);
}

void FloatingText::Update() {
    age_ += scene().DeltaTime();
    if (!Showing()) {
        node().SetActive(false);
        return;
    }
    Place(age_);
}

// With the default rise of 90 and popScale of 1.35, t = 0.5 gives eased 0.75, so 67.5 units up at
// scale 1; at t = 0.75 the alpha factor is 0.5.
void FloatingText::Place(float age) {
    const float t = std::clamp(age / Length(), 0.0f, 1.0f);
    if (shortened) {
        node().SetLocalPosition(start_);
        node().SetLocalScale(glm::vec3(1.0f));
    } else {
        // Out fast and slowing: the rise eases out; the pop settles within the first sixth.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        node().SetLocalPosition(start_ + glm::vec3(0.0f, rise * eased, 0.0f));
        const float settle = std::min(t * 6.0f, 1.0f);
        node().SetLocalScale(glm::vec3(popScale + (1.0f - popScale) * settle));
    }
    // Full strength for the first half, then fading out.
    const float alpha = t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f;
    text_.color = glm::vec4(glm::vec3(colour), colour.a * alpha);
}

}  // namespace game
