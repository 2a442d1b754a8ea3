#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "game/ui/shared/ui_build.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class PopupView;
class ShareButton;

// The popup layer with every popup, and the result buttons on its panels, which the manager
// drives.
struct PopupLayer {
    PopupView& popup;
    engine::Button& nextBtn;      // on the win panel
    engine::Button& winHomeBtn;   // and beside it
    engine::Button& retryBtn;     // on the fail panel
    engine::Button& failHomeBtn;  // and beside it
    engine::Button& finishBtn;    // on the finish panel
    ShareButton& winShare;        // under the win panel
    ShareButton& finishShare;     // under the finish panel
};
PopupLayer BuildPopups(UiBuild& build, engine::Node& root);

// A hidden panel with its title under parent, made as the layer's popups are, for screens of
// their own that look like them (the settings).
engine::Node& BuildPopupPanel(UiBuild& build, engine::Node& parent, const std::string& name,
                              const std::string& title, glm::vec2 size);

}  // namespace game
