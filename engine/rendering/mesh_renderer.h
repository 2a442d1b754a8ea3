#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "engine/scene/behaviour.h"

namespace engine {

// The shapes the renderer builds by itself. Each fills a box of the renderer's `size`, centred on
// the node; vehicles (Car to Crane, see vehicle_bodies.h) face the node's local +z axis.
enum class Primitive {
    Box,
    RoundedBox,  // edges rounded by `rounding`
    Tile,        // a slab on the floor: its top's rim rounded by `rounding`, no bottom
    Cylinder,    // upright, along local y
    Car,         // body, cabin with windows, four wheels
    Pickup,      // body, a cab at the front, an open bed behind it, four wheels
    Van,         // a tall body with windows over nearly its whole length, four wheels
    Coupe,       // low body, sloping glass cabin, a wing at the back
    Jeep,        // high on big wheels, square cabin, roof rack, spare wheel
    Bus,         // one long tall body with windows all along
    Truck,       // cab in front, cargo box behind, six wheels
    Tanker,      // cab, round tank behind
    Tipper,      // cab under the lip of a dump bed
    Crane,       // cab, deck, turret and rising boom
};

// Makes a node visible: a lit, flat-shaded mesh in the node's world transform. The renderer draws
// every active MeshRenderer of the scene.
//
// A label (a number, a short word) is drawn on the shape's roof on a round white badge, turned to
// face the camera's up direction so that it reads upright whichever way the shape turns.
class MeshRenderer : public Behaviour {
public:
    MeshRenderer() = default;
    MeshRenderer(Primitive shape, glm::vec3 fullSize, glm::vec4 tint)
        : primitive(shape), size(fullSize), colour(tint) {}

    Primitive primitive = Primitive::Box;
    glm::vec3 size{1.0f};    // full size in the node's local units (the node's scale applies)
    glm::vec3 offset{0.0f};  // centre of the shape in the node's local units
    // A squash or stretch of the drawn shape (its label and shadow with it), per local axis,
    // about the middle of its bottom so that it keeps standing: a look only, the node's scale and
    // any body on it are left as they are.
    glm::vec3 stretch{1.0f};
    glm::vec4 colour{1.0f};  // RGBA, 0 … 1; alpha below 1 draws it see-through
    float rounding = 0.08f;  // RoundedBox: edge radius, local units
    std::string label;       // empty: no badge
    glm::vec4 labelColour{0.2f, 0.2f, 0.25f, 1.0f};
    // The least height on screen of the label's text, in pixels: far away or on a small roof the
    // badge grows past the roof to keep it; 0 keeps the badge on the roof.
    float labelPixels = 0.0f;
    bool blobShadow = false;  // a soft dark spot on the ground plane under the shape
    // The node never moves (a board's tiles, the walls): opaque, it is drawn merged with the
    // scene's other still meshes in one draw. One that changes anyway is merged anew (right,
    // but slow if it changes every frame).
    bool still = false;
};

}  // namespace engine
