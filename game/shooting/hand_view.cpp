/*
 * Runs a tutorial hand as an endless coroutine that enabling starts and disabling stops. Each
 * round plays the press curve, an optional sideways sweep, then the release curve, yielding once
 * per frame. The position is kept in a local copy that all phases share, so each continues from
 * where the last one left it.
 */
#include "game/shooting/hand_view.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/common/tool_routines.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::Node>& node, bool shown) {
    if (engine::Node* object = node.Get()) {
        object->SetActive(shown);
    }
}

}  // namespace

void HandView::OnEnable() {
    StartRoutine(MoveLine());
}

void HandView::OnDisable() {
    Clear();
}

void HandView::ShowImage(bool shown) {
    Show(image, shown);
}

void HandView::ShowSprite(bool pressing) {
    Show(spriteClickDown, pressing);
    Show(spriteClickUp, !pressing);
}

engine::Routine HandView::MoveLine() {
    ShowImage(false);
    co_await engine::WaitRealSeconds{delay};
    ShowImage(true);
    Show(arrow, true);
    Show(trail, true);
    glm::vec3 p = node().LocalPosition();
    const float restX = p.x;
    for (;;) {
        for (const bool pressing : {true, false}) {
            const engine::Curve& curve = pressing ? curveMoveDown : curveMoveUp;
            ShowSprite(pressing);
            float t = 0.0f;
            const float end = Tool::GetMaxTime(curve);
            do {
                t += scene().DeltaTime();
                p.y = curve.Evaluate(t);
                node().SetLocalPosition(p);
                co_await engine::NextFrame{};
            } while (t < end);
            // The sweep starts from the depth the press curve reached, so it must run before the
            // release.
            if (pressing && swingAngle > 0.0f && swingTime > 0.0f) {
                // Held at the pull's depth, out to one side, the other and back to straight.
                const float depth = -p.y;
                for (float s = 0.0f; s < swingTime;) {
                    s = std::min(s + scene().DeltaTime(), swingTime);
                    // One full sine wave: at a quarter of swingTime, a swing of 30 and depth 40
                    // give x = restX + 20 and y = about -34.6.
                    const float turn =
                        glm::radians(swingAngle) * std::sin(glm::two_pi<float>() * s / swingTime);
                    p.x = restX + depth * std::sin(turn);
                    p.y = -depth * std::cos(turn);
                    node().SetLocalPosition(p);
                    co_await engine::NextFrame{};
                }
                // The release writes only y, so any rounding left in x would stay through it.
                p.x = restX;
            }
        }
    }
}

void HandView::Clear() {
    // Stopped first, so a routine still in its delay cannot show the picture afterwards.
    StopAllRoutines();
    ShowImage(false);
    Show(arrow, false);
    Show(trail, false);
}

}  // namespace game
