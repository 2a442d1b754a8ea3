/*
 * Creates the interface's nodes and gives them rectangles, pictures, texts, buttons and animation
 * clips. The larger pieces are built from the smaller: a push button is a picture with a label
 * child, a button behaviour and a clip player that its press animation drives. ClipLibrary merges
 * the built-in clips with the scene's and hands out shared ones by name. The functions that
 * restyle a button later rely on the child name "label" that PushButton gives.
 */
#include "game/ui/shared/ui_parts.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/common/animation_name.h"
#include "game/scene_data/scene_values.h"
#include "game/ui/shared/btn_animation.h"

namespace game::UiParts {
namespace {

// Scale curves on x and y of the player's node (and z, so 3D scale stays uniform).
constexpr const char* BUILT_IN_CLIPS = R"([
  {"name": "Jelly", "channels": [
    {"property": "scale.x", "curve": [[0, 1], [0.08, 1.22], [0.18, 0.9], [0.28, 1.05], [0.36, 1]]},
    {"property": "scale.y", "curve": [[0, 1], [0.08, 0.84], [0.18, 1.1], [0.28, 0.97], [0.36, 1]]}]},
  {"name": "GoalShowT", "length": 0.9, "channels": [
    {"property": "scale.x", "curve": [[0, 0], [0.22, 1.18], [0.34, 1]]},
    {"property": "scale.y", "curve": [[0, 0], [0.22, 1.18], [0.34, 1]]},
    {"path": "num", "property": "alpha", "curve": [[0, 0], [0.3, 0], [0.5, 1]]}]},
  {"name": "GoalShow", "channels": [
    {"property": "scale.x", "curve": [[0, 0.6], [0.14, 1.15], [0.26, 1]]},
    {"property": "scale.y", "curve": [[0, 0.6], [0.14, 1.15], [0.26, 1]]}]},
  {"name": "BtnDown", "channels": [
    {"property": "scale.x", "curve": [[0, 1], [0.08, 0.9]]},
    {"property": "scale.y", "curve": [[0, 1], [0.08, 0.9]]}]},
  {"name": "BtnUp", "channels": [
    {"property": "scale.x", "curve": [[0, 0.9], [0.08, 1.06], [0.16, 1]]},
    {"property": "scale.y", "curve": [[0, 0.9], [0.08, 1.06], [0.16, 1]]}]}
])";

// Keeps names unique: a clip whose name is already held takes the earlier one's slot, so the last
// one added wins.
void Add(std::vector<std::shared_ptr<const engine::Clip>>& clips, engine::Clip clip) {
    for (auto& kept : clips) {
        if (kept->Name() == clip.Name()) {
            kept = std::make_shared<const engine::Clip>(std::move(clip));
            return;
        }
    }
    clips.push_back(std::make_shared<const engine::Clip>(std::move(clip)));
}

}  // namespace

engine::RectTransform& Rect(engine::Node& parent, const std::string& name, glm::vec2 pos,
                            glm::vec2 size) {
    auto& rect = parent.CreateChild(name).AddBehaviour<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(pos);
    return rect;
}

engine::RectTransform& Stretched(engine::Node& parent, const std::string& name) {
    auto& rect = parent.CreateChild(name).AddBehaviour<engine::RectTransform>();
    // Anchored to opposite corners with a zero size delta, the rectangle follows its parent's size
    // whenever that changes.
    rect.SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect.SetSizeDelta(glm::vec2(0.0f));
    rect.SetAnchoredPosition(glm::vec2(0.0f));
    return rect;
}

engine::RectTransform& EdgeFrame(engine::Node& parent, const std::string& name, float edge,
                                 glm::vec2 reference) {
    auto& rect = parent.CreateChild(name).AddBehaviour<engine::RectTransform>();
    // Anchor and pivot share the same edge, so that edge of the frame stays on the parent's. With
    // a reference height of 960 and edge 1, a child 430 above the frame's centre stays 480 - 430 =
    // 50 units below the parent's top, whether the parent is 960 or 1200 tall.
    rect.SetAnchors({0.5f, edge}, {0.5f, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetSizeDelta(reference);
    rect.SetAnchoredPosition(glm::vec2(0.0f));
    return rect;
}

engine::Image& Picture(engine::Node& parent, const std::string& name, const std::string& sprite,
                       glm::vec2 pos, glm::vec2 size, glm::vec4 colour) {
    engine::Node& node = Rect(parent, name, pos, size).node();
    auto& image = node.AddBehaviour<engine::Image>();
    image.sprite = sprite;
    image.color = colour;
    return image;
}

engine::Text& Label(engine::Node& parent, const std::string& name, const std::string& text,
                    glm::vec2 pos, glm::vec2 size, float fontSize, engine::FontWeight weight) {
    engine::Node& node = Rect(parent, name, pos, size).node();
    auto& label = node.AddBehaviour<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.weight = weight;
    return label;
}

// The data's key path is kept because Get names it in its error, after the values themselves are
// out of reach.
ClipLibrary::ClipLibrary(const SceneValues& values) : source_(values.KeyPath("clips")) {
    // The built-in clips go in first, so that clips of the same name from the data replace them
    // and not the reverse.
    for (const auto& clip : nlohmann::json::parse(BUILT_IN_CLIPS)) {
        Add(clips_, engine::Clip::FromJson(clip));
    }
    for (const SceneValues& clip : values.Objects("clips")) {
        try {
            Add(clips_, engine::Clip::FromJson(clip.Json()));
        } catch (const std::invalid_argument& error) {
            // Rethrown with the clip's path in the data in front, so the message shows which entry
            // is wrong; other exception types pass through unchanged.
            throw SceneDataError(clip.Path() + ": " + error.what());
        }
    }
}

std::shared_ptr<const engine::Clip> ClipLibrary::Get(const std::string& name) const {
    // Names are unique after Add, so the first match is the only one.
    for (const auto& clip : clips_) {
        if (clip->Name() == name) {
            return clip;
        }
    }
    throw SceneDataError(source_ + ": the interface needs a clip named \"" + name + "\"");
}

engine::ClipPlayer& ClipLibrary::Player(engine::Node& node,
                                        const std::vector<std::string>& names) const {
    auto& player = node.AddBehaviour<engine::ClipPlayer>();
    for (const std::string& name : names) {
        // An unknown name throws from Get, by which time the player is already on the node.
        player.AddClip(Get(name));
    }
    return player;
}

engine::Text* LabelOf(engine::Button& button) {
    engine::Node* label = button.node().Find("label");
    return label != nullptr ? label->GetBehaviour<engine::Text>() : nullptr;
}

void ShowSwitched(engine::Text& label, bool on) {
    // Dark ink on the face: plainly apart from an on switch's white, and still legible.
    constexpr glm::vec4 MUTED{0.20f, 0.28f, 0.26f, 1.0f};
    // Either way the whole colour is replaced, so a tint set on the label before is lost.
    label.color = on ? glm::vec4(1.0f) : MUTED;
}

// The sprite is set as given in both states, so the caller must pass the one that fits. A button
// without an image or a label just skips that part. The label's colour is overwritten, so where
// ShowSwitched is used on the same label, the later call decides.
void SetUsable(engine::Button& button, bool usable, const std::string& face) {
    // Light enough to stay legible on the grey face.
    constexpr glm::vec4 DIMMED{0.85f, 0.87f, 0.90f, 1.0f};
    button.interactable = usable;
    if (auto* image = button.node().GetBehaviour<engine::Image>()) {
        image->sprite = face;
    }
    if (engine::Text* text = LabelOf(button)) {
        text->color = usable ? glm::vec4(1.0f) : DIMMED;
    }
}

engine::Button& PushButton(engine::Node& parent, const std::string& name, const std::string& label,
                           glm::vec2 pos, glm::vec2 size, const std::string& sprite,
                           const ClipLibrary& clips) {
    // The maximum is taken per side: a size of 120 by 50 becomes 120 by 68. The label then gets
    // 120 - 2 * 16 = 88 units of width and a font size of 68 * 0.45 = 30.6.
    const glm::vec2 touchable = glm::max(size, glm::vec2(FINGER));
    engine::Image& face = Picture(parent, name, sprite, pos, touchable);
    engine::Node& node = face.node();
    const glm::vec2 inside{touchable.x - 2.0f * LABEL_MARGIN, touchable.y};
    Label(node, "label", label, glm::vec2(0.0f), inside, touchable.y * 0.45f);
    auto& button = node.AddBehaviour<engine::Button>();
    // The player must exist first, since BtnAnimation keeps a reference to it. It sits on the
    // face's own node, so the built-in clips scale the face and the label inside it together.
    node.AddBehaviour<BtnAnimation>(
        clips.Player(node, {AnimationName::BTN_DOWN, AnimationName::BTN_UP}));
    return button;
}

}  // namespace game::UiParts
