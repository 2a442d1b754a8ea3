#pragma once

#include "engine/rendering/renderer.h"

namespace engine {

// Draws nothing: the renderer of headless runs and tests. It counts the frames begun, so a
// runner can tell that its loop reached the draw step.
class NullRenderer : public Renderer {
public:
    void Begin(glm::ivec2 /*pixels*/, glm::vec4 /*clearColour*/) override { ++frames_; }
    void DrawScene(Scene& /*scene*/, const Camera& /*camera*/) override {}
    void DrawCanvas(const Canvas& /*canvas*/, const Camera& /*camera*/) override {}
    void End() override {}

    unsigned long long Frames() const { return frames_; }

private:
    unsigned long long frames_ = 0;
};

}  // namespace engine
