#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

namespace engine::gl {

// One copy in the opaque pass: which mesh (its id, given when it was made) and how far it is
// from the camera (world units).
struct OpaqueCopy {
    std::uint64_t meshId = 0;
    float depth = 0.0f;
};

// The order the opaque pass draws its copies in: each mesh's copies together (one draw), the
// groups nearest first by their nearest copy, each group's copies nearest first, so that the
// depth test spares the pixels behind them. Ties go by mesh id, then by the order given: a frame
// never depends on where the meshes happen to lie in memory. Keeps its room from frame to frame.
class OpaqueOrder {
public:
    // Indices into `copies`, in drawing order; valid until the next call.
    const std::vector<std::size_t>& Of(const std::vector<OpaqueCopy>& copies);

private:
    std::vector<std::size_t> byMesh_;
    // Nearest depth, mesh id, and the range of byMesh_ that the group's copies take.
    std::vector<std::tuple<float, std::uint64_t, std::size_t, std::size_t>> groups_;
    std::vector<std::size_t> order_;
};

}  // namespace engine::gl
