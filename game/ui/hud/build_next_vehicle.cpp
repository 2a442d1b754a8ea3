// The card that shows the next vehicle's grade beside the launch area.
#include "game/ui/hud/build_next_vehicle.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/hud/next_vehicle_view.h"

namespace game {

NextVehicleView& BuildNextVehicle(UiBuild& build, engine::Node& parent,
                                  engine::Camera& mainCamera) {
    const SceneValues values = build.values.Child("nextVehicle");
    const glm::vec2 size = values.Vec2("size", {84.0f, 104.0f});
    engine::Image& card =
        UiParts::Picture(parent, "nextVehicle", build.sprites.goalBack, {0.0f, 0.0f}, size);
    card.raycastTarget = false;
    engine::Text& label = UiParts::Label(card.node(), "label", values.String("text", "NEXT"),
                                         {0.0f, size.y * 0.5f - 18.0f}, {size.x, 26.0f}, 20.0f);
    label.color = {0.16f, 0.18f, 0.30f, 1.0f};  // dark on the light card
    engine::Image& icon = UiParts::Picture(card.node(), "icon", build.sprites.grades.front(),
                                           {0.0f, -10.0f}, glm::vec2(size.x * 0.7f));
    icon.raycastTarget = false;
    NextVehicleView& next =
        card.node().AddBehaviour<NextVehicleView>(icon, build.services.UiCamera());
    next.gradeSprites = build.sprites.grades;
    // Right of the launch point, clear of the vehicle and of the pull behind it.
    next.offset = values.Vec2("offset", {150.0f, 10.0f});
    next.camera = engine::HandleTo(mainCamera);
    card.node().SetActive(false);
    return next;
}

}  // namespace game
