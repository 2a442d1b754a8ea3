#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"

namespace game {

// Names the five physics layers the game moves vehicles between and casts rays against, as layer
// indices (to put an object on a layer) and as masks (to cast against it). The scene sets the
// masks; Init resolves the indices at start-up, before anything spawns or casts.
class LayerManager : public engine::Behaviour {
public:
    // Masks set by the scene; each should hold exactly one layer.
    std::uint32_t controlled = 0;
    std::uint32_t uncontrolled = 0;
    std::uint32_t destroying = 0;
    std::uint32_t ground = 0;
    std::uint32_t block = 0;

    // Resolves the indices in the order controlled, uncontrolled, destroying, ground, block;
    // an empty mask throws "layer is none" and leaves the later layers unresolved.
    void Init();

    int SControlled() const { return sControlled_; }
    int SUncontrolled() const { return sUncontrolled_; }
    int SDestroying() const { return sDestroying_; }
    int SGround() const { return sGround_; }
    int SBlock() const { return sBlock_; }

    std::uint32_t MControlled() const { return controlled; }
    std::uint32_t MUncontrolled() const { return uncontrolled; }
    std::uint32_t MDestroying() const { return destroying; }
    std::uint32_t MGround() const { return ground; }
    std::uint32_t MBlock() const { return block; }

private:
    int sControlled_ = 0;
    int sUncontrolled_ = 0;
    int sDestroying_ = 0;
    int sGround_ = 0;
    int sBlock_ = 0;
};

}  // namespace game
