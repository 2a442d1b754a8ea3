#pragma once

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <string>

#include "engine/rendering/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"

namespace engine {

// A canvas of 540 x 960 reference pixels on a screen of the given size, shown by a fitted
// orthographic camera, with the event system over it.
class UiFixture : public ::testing::Test {
protected:
    explicit UiFixture(glm::vec2 screen = {1080.0f, 1920.0f}) {
        canvas.SetScreenSize(screen);
        cameraNode.SetLocalPosition({0.0f, 0.0f, 10.0f});
        canvas.FitCamera(camera);
    }

    // A child rectangle with both anchors at `anchor`, the pivot at its centre.
    RectTransform& AddRect(Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                           glm::vec2 position = {0.0f, 0.0f}) {
        auto& rect = parent.CreateChild(name).AddBehaviour<RectTransform>();
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // One frame: the app's input step, then the scene's frame.
    void Frame(bool wentDown, bool released, glm::vec2 position) {
        Pointer& pointer = scene.pointer();
        pointer.NextFrame();
        pointer.wentDown = wentDown;
        pointer.released = released;
        pointer.pressReleased = wentDown && released;
        pointer.held = wentDown && !released ? true : (released ? false : pointer.held);
        pointer.position = position;
        input.Process(pointer);
        realTime_ += 1.0 / 60.0;
        scene.RunFrame(1.0f / 60.0f, realTime_);
    }
    void Down(glm::vec2 at) { Frame(true, false, at); }
    void Up(glm::vec2 at) { Frame(false, true, at); }
    void Tap(glm::vec2 at) {
        Down(at);
        Up(at);
    }

    Scene scene;
    Node& canvasNode = scene.CreateNode("Canvas");
    Canvas& canvas = canvasNode.AddBehaviour<Canvas>();
    Node& cameraNode = scene.CreateNode("UICamera");
    Camera& camera = cameraNode.AddBehaviour<Camera>();
    UiInput input{canvas, camera};
    double realTime_ = 0.0;
};

}  // namespace engine
