#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/scene/node_template.h"

namespace game {

// One map piece: the template whose copy lies on the board for a level, and the cells it blocks.
// Only this record's cells are read; the copy placed in the scene is scenery.
struct Map {
    engine::NodeTemplate piece;
    std::vector<glm::ivec2> blocks;  // cell coordinates (column x, row y), both from 0

    const std::vector<glm::ivec2>& Blocks() const { return blocks; }
};

// A group of map pieces: the variants a level may choose between (`Map` = [group, variant]).
struct MapGroup {
    std::vector<Map> maps;

    // Throws std::out_of_range for a variant the group lacks.
    const Map& operator[](std::size_t i) const { return maps.at(i); }
};

}  // namespace game
