#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/rendering/font_family.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SceneValues;

// The pieces the interface is built from. Positions are anchored positions in canvas units,
// measured from the parent rectangle's centre unless said otherwise.
namespace UiParts {

// A rectangle node centred on (pos) of its parent's centre.
engine::RectTransform& Rect(engine::Node& parent, const std::string& name, glm::vec2 pos,
                            glm::vec2 size);
// A rectangle node covering its whole parent.
engine::RectTransform& Stretched(engine::Node& parent, const std::string& name);
// A rectangle of the reference screen's size pinned to the middle of its parent's top edge
// (edge 1) or bottom edge (edge 0). Children placed by their offset from the reference screen's
// centre keep their distance from that edge on a screen of any height.
engine::RectTransform& EdgeFrame(engine::Node& parent, const std::string& name, float edge,
                                 glm::vec2 reference);
engine::Image& Picture(engine::Node& parent, const std::string& name, const std::string& sprite,
                       glm::vec2 pos, glm::vec2 size, glm::vec4 colour = glm::vec4(1.0f));
// A text; its weight: Body for sentences, Bold (buttons, labels), Heavy for titles and numbers.
engine::Text& Label(engine::Node& parent, const std::string& name, const std::string& text,
                    glm::vec2 pos, glm::vec2 size, float fontSize,
                    engine::FontWeight weight = engine::FontWeight::Bold);

// The interface's clips by name, each shared by every player that holds it.
class ClipLibrary {
public:
    // The built-in clips, replaced by name by those of the data's "clips" array.
    explicit ClipLibrary(const SceneValues& values);
    // Throws SceneDataError naming the clip when there is none of that name.
    std::shared_ptr<const engine::Clip> Get(const std::string& name) const;
    // A clip player on the node holding the named clips.
    engine::ClipPlayer& Player(engine::Node& node, const std::vector<std::string>& names) const;

private:
    std::vector<std::shared_ptr<const engine::Clip>> clips_;
    std::string source_;
};

// The shortest side of every button, in canvas units: a fingertip (44 CSS pixels) and a little to
// spare on the narrowest phone the interface is laid out for, 360 CSS pixels across the 540 units
// of the column.
inline constexpr float FINGER = 68.0f;

// The space kept clear at either end of a push button's label: a label wider than what is left
// shrinks to fit (the renderer fits a text to its rectangle), so that no label runs to the face's
// edges.
inline constexpr float LABEL_MARGIN = 16.0f;

// A button with the "button" sprite, a centred label, and the pressed and released clips. A size
// under FINGER on either side is raised to it, so that no button is too small to touch. The
// label's rectangle is the face less LABEL_MARGIN at either end.
engine::Button& PushButton(engine::Node& parent, const std::string& name, const std::string& label,
                           glm::vec2 pos, glm::vec2 size, const std::string& sprite,
                           const ClipLibrary& clips);

// The label of a push button (its child "label"); null for a button without one.
engine::Text* LabelOf(engine::Button& button);

// Shows whether a switch's setting is on beyond its words: an off switch's label is muted.
void ShowSwitched(engine::Text& label, bool on);

// Makes a push button usable or not, and look it: `face` is its sprite for the state (a grey one
// while it is not usable), and its label dims while it is not.
void SetUsable(engine::Button& button, bool usable, const std::string& face);

}  // namespace UiParts
}  // namespace game
