/*
 * Sorts copy indices by mesh and depth, cuts them into one run per mesh, then sorts the runs and
 * joins them. The vectors are refilled on each call.
 */
#include "engine/rendering/gl/opaque_order.h"

#include <algorithm>

namespace engine::gl {

const std::vector<std::size_t>& OpaqueOrder::Of(const std::vector<OpaqueCopy>& copies) {
    byMesh_.resize(copies.size());
    for (std::size_t i = 0; i < byMesh_.size(); ++i) {
        byMesh_[i] = i;
    }
    std::stable_sort(byMesh_.begin(), byMesh_.end(), [&](std::size_t a, std::size_t b) {
        return std::tie(copies[a].meshId, copies[a].depth) <
               std::tie(copies[b].meshId, copies[b].depth);
    });
    groups_.clear();
    for (std::size_t i = 0; i < byMesh_.size(); ++i) {
        const OpaqueCopy& copy = copies[byMesh_[i]];
        if (i == 0 || copy.meshId != copies[byMesh_[i - 1]].meshId) {
            // Depths ascend within a run, so its first copy is the nearest. Meshes 7, 3, 7 at
            // depths 5, 4, 2 give runs (4, 3, 0, 1) and (2, 7, 1, 3), hence the order 2, 0, 1.
            groups_.emplace_back(copy.depth, copy.meshId, i, i);
        }
        std::get<3>(groups_.back()) = i + 1;
    }
    std::sort(groups_.begin(), groups_.end());
    order_.clear();
    for (const auto& [depth, mesh, first, end] : groups_) {
        order_.insert(order_.end(), byMesh_.begin() + static_cast<std::ptrdiff_t>(first),
                      byMesh_.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return order_;
}

}  // namespace engine::gl
