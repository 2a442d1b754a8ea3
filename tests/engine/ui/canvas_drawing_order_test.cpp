/*
 * Checks that a canvas lists its graphics in tree order, a parent before its children and siblings
 * in turn, and that the list keeps up with changes to the scene. Each case builds a fresh
 * interface, asks for the order once, applies one change and asks again. The first call matters:
 * an order remembered from it and not renewed would show up as a wrong second answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// A canvas with a panel of two images and a third image after it, and another canvas with one:
//   Canvas { panel [Image] { icon [Image] }  tail [Image] }   Other { far [Image] }
struct Interface {
    // Must stay the first member: the references below are initialised in declaration order and
    // point to objects created through this scene.
    Scene scene;
    Canvas& canvas = scene.CreateNode("Canvas").AddBehaviour<Canvas>();
    Node& panel = Add(canvas.node(), "panel");
    Node& icon = Add(panel, "icon");
    Node& tail = Add(canvas.node(), "tail");
    Canvas& other = scene.CreateNode("Other").AddBehaviour<Canvas>();
    Node& far = Add(other.node(), "far");

    // Every node added here carries an Image, so a node's name can stand for its graphic in the
    // expected lists.
    static Node& Add(Node& parent, const std::string& name) {
        Node& node = parent.CreateChild(name);
        node.AddBehaviour<Image>();
        return node;
    }
    std::vector<std::string> Drawn() const {
        std::vector<std::string> names;
        // Only the first canvas is asked, so "far" stays out of the list until it is moved in.
        for (const Graphic* graphic : canvas.GraphicsInDrawingOrder()) {
            names.push_back(graphic->node().Name());
        }
        return names;
    }
};

TEST(CanvasDrawingOrder, FollowsTheInterfacesChangesFromCallToCall) {
    struct Case {
        const char* what;
        std::function<void(Interface&)> change;
        // For example, icon moved under tail gives panel, tail, icon, because it now follows its
        // new parent.
        std::vector<std::string> drawn;
    };
    const std::vector<Case> cases{
        {"nothing", [](Interface&) {}, {"panel", "icon", "tail"}},
        {"an image added to the panel, after its icon",
         [](Interface& ui) { Interface::Add(ui.panel, "badge"); },
         {"panel", "icon", "badge", "tail"}},
        {"an image disabled",
         [](Interface& ui) { ui.icon.GetBehaviour<Image>()->enabled = false; },
         {"panel", "tail"}},
        {"a panel hidden", [](Interface& ui) { ui.panel.SetActive(false); }, {"tail"}},
        {"a node destroyed, not yet freed", [](Interface& ui) { ui.panel.Destroy(); }, {"tail"}},
        {"a node freed",
         [](Interface& ui) {
             // Unlike the case before, the flush follows, after which ui.panel and ui.icon must
             // not be used; Drawn reaches the nodes through the canvas instead.
             ui.panel.Destroy();
             ui.scene.FlushDestroyed();
         },
         {"tail"}},
        {"an image moved to the end",
         [](Interface& ui) { ui.icon.SetParent(ui.tail); },
         {"panel", "tail", "icon"}},
        {"an image moved to the other canvas",
         [](Interface& ui) { ui.tail.SetParent(ui.far); },
         {"panel", "icon"}},
        {"one moved in from the other canvas",
         [](Interface& ui) { ui.far.SetParent(ui.canvas.node()); },
         {"panel", "icon", "tail", "far"}},
        {"the canvas hidden", [](Interface& ui) { ui.canvas.node().SetActive(false); }, {}},
    };
    for (const Case& c : cases) {
        Interface ui;
        ASSERT_EQ(ui.Drawn(), (std::vector<std::string>{"panel", "icon", "tail"})) << c.what;
        c.change(ui);
        EXPECT_EQ(ui.Drawn(), c.drawn) << c.what;
    }
}

}  // namespace
}  // namespace engine
