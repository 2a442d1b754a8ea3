#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/scene/physics_scene.h"
#include "engine/physics/scene/rigid_body.h"
#include "engine/scene/node_template.h"
#include "game/board/build_board.h"
#include "game/board/map_manager.h"
#include "tests/game/common/world_fixture.h"

namespace game::testing {

// The game's world (no gravity unless asked) and a board built from a "board" object.
class BoardFixture : public testing_support::WorldFixture {
protected:
    BoardFixture() { physics.World().SetGravity({0, 0, 0}); }

    MapManager& Board(const std::string& boardJson) {
        data = nlohmann::json::parse(boardJson);
        MapManager& board = BuildBoard(scene, physics, templates,
                                       SceneValues(data, "scene.json", "board"), services);
        board.Init();
        return board;
    }

    // A free dynamic 1 kg box of the given full size.
    engine::RigidBody& Box(const std::string& name, glm::vec3 position,
                           glm::vec3 size = glm::vec3(0.5f)) {
        engine::Node& node = scene.CreateNode(name);
        node.SetLocalPosition(position);
        engine::BodyDef def;
        def.shape = engine::BodyShape::Box(size * 0.5f);
        return node.AddBehaviour<engine::RigidBody>(physics, def);
    }

    nlohmann::json data;
};

}  // namespace game::testing
