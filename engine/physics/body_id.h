#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Handle of a body in a PhysicsWorld. A handle outlives its body safely: once the body is
// removed, the world reports the handle as invalid, even if its slot is reused later.
struct BodyId {
    std::uint32_t slot = UINT32_MAX;
    std::uint32_t generation = 0;

    friend bool operator==(const BodyId&, const BodyId&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::BodyId> {
    std::size_t operator()(const engine::BodyId& id) const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t{id.generation} << 32) | id.slot);
    }
};
