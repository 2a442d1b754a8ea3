/*
 * Keeps two placements for a node's rectangle, the one it had when the behaviour was added and the
 * one given, and writes either on request. The free functions attach the behaviour; the shorter
 * ones fill in the size or find the rectangle and pass on.
 */
#include "game/ui/shared/landscape_place.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace game {

// rect_ is declared first, so it is bound before the upright place and size are read through it.
LandscapePlace::LandscapePlace(glm::vec2 position, glm::vec2 size)
    : rect_(*node().GetBehaviour<engine::RectTransform>()),
      uprightPosition_(rect_.AnchoredPosition()),
      uprightSize_(rect_.SizeDelta()),
      position_(position),
      size_(size) {}

void LandscapePlace::Show(bool landscape) {
    rect_.SetAnchoredPosition(landscape ? position_ : uprightPosition_);
    rect_.SetSizeDelta(landscape ? size_ : uprightSize_);
}

void PlaceInLandscape(engine::RectTransform& rect, glm::vec2 position) {
    PlaceInLandscape(rect, position, rect.SizeDelta());
}

void PlaceInLandscape(engine::RectTransform& rect, glm::vec2 position, glm::vec2 size) {
    rect.node().AddBehaviour<LandscapePlace>(position, size);
}

void PlaceInLandscape(engine::Button& button, glm::vec2 position) {
    PlaceInLandscape(*button.node().GetBehaviour<engine::RectTransform>(), position);
}

}  // namespace game
