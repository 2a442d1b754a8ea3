#include "game/camera/view_framing.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/vec4.hpp>
#include <limits>

namespace game {

ViewFrame FrameView(const glm::mat4& view, glm::vec2 screen, const engine::UiRect& region,
                    const std::vector<glm::vec3>& points) {
    // Each point as its direction from the camera: x / depth and y / depth. A perspective view
    // maps these linearly to the screen, so the extent of the points is a box in this plane.
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& point : points) {
        const glm::vec4 seen = view * glm::vec4(point, 1.0f);
        const float depth = std::max(-seen.z, 1e-4f);
        const glm::vec2 direction = glm::vec2(seen) / depth;
        low = glm::min(low, direction);
        high = glm::max(high, direction);
    }
    ViewFrame frame;
    if (points.empty() || !(screen.x > 0.0f && screen.y > 0.0f)) {
        return frame;
    }
    // The region in normalised device units, -1 … 1 across the screen.
    const glm::vec2 min = region.min / screen * 2.0f - 1.0f;
    const glm::vec2 max = region.Max() / screen * 2.0f - 1.0f;
    const float aspect = screen.x / screen.y;
    // tan(half the vertical field of view) that fits the extent into the region's height, and the
    // one that fits it into its width; the larger fits both.
    const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-6f));
    const float byHeight = extent.y / std::max(max.y - min.y, 1e-6f);
    const float byWidth = extent.x / (aspect * std::max(max.x - min.x, 1e-6f));
    const float tanHalf = std::max(byHeight, byWidth);
    frame.fieldOfView = glm::degrees(2.0f * std::atan(tanHalf));
    const glm::vec2 centre = (low + high) * 0.5f;
    frame.lensShift = (min + max) * 0.5f - centre / glm::vec2(tanHalf * aspect, tanHalf);
    return frame;
}

}  // namespace game
