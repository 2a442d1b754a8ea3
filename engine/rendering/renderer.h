#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

class Camera;
class Canvas;
class Scene;

// Draws frames: the 3D scene through a camera, then interfaces over it. A frame is Begin, any
// number of DrawScene and DrawCanvas calls in back-to-front order, End, and the platform's
// present. What is asked for may be drawn as late as End.
//
// What the scene shows: every active MeshRenderer (lit meshes, their labels and blob shadows) and
// every ParticleSystem's live particles. What a canvas shows: its graphics in drawing order.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame of `pixels` (the drawable size) cleared to `clearColour` (RGBA, 0 … 1).
    virtual void Begin(glm::ivec2 pixels, glm::vec4 clearColour) = 0;
    // The scene's meshes and particles as the camera sees them.
    virtual void DrawScene(Scene& scene, const Camera& camera) = 0;
    // The canvas's graphics, placed by the camera that looks at it (an orthographic UI camera).
    virtual void DrawCanvas(const Canvas& canvas, const Camera& camera) = 0;
    // Ends the frame: everything asked for since Begin is drawn.
    virtual void End() = 0;
};

}  // namespace engine
