/*
 * Gathers from the scene data what the interface's builders share, checking the reference
 * resolution on the way.
 */
#include "game/ui/shared/ui_build.h"

namespace game {
namespace {

glm::vec2 ReferenceResolution(const SceneValues& values) {
    const glm::vec2 reference = values.Vec2("referenceResolution", {540.0f, 960.0f});
    // Written as a negated test so that a NaN is rejected as well as zero and negative sizes.
    if (!(reference.x > 0.0f && reference.y > 0.0f)) {
        values.Fail("referenceResolution", "two sizes above 0 [width, height]",
                    values.Find("referenceResolution"));
    }
    return reference;
}

}  // namespace

UiBuild ReadUiBuild(SceneContext& ctx, const SceneValues& ui) {
    const std::size_t grades = ctx.data.Child("vehicles").Objects("grades").size();
    // Without grades in the data, ten are assumed for the icon names.
    const int gradeCount = grades == 0 ? 10 : static_cast<int>(grades);
    // The result refers to ui, the templates and the services, so they must outlive it.
    return UiBuild{ui,
                   UiSprites::Read(ui.Child("sprites"), gradeCount),
                   UiParts::ClipLibrary(ui),
                   ctx.templates,
                   ctx.services,
                   ReferenceResolution(ui)};
}

}  // namespace game
