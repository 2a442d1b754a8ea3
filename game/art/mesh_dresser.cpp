#include "game/art/mesh_dresser.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/physics/scene/rigid_body.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/art/scenery.h"
#include "game/board/cart_controller.h"
#include "game/board/column_controller.h"
#include "game/board/gold_controller.h"
#include "game/board/golder_controller.h"
#include "game/board/map_manager.h"
#include "game/common/collided_world.h"
#include "game/shooting/shooter.h"
#include "game/vehicles/explosion_area.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_look.h"

namespace game {
namespace {

using engine::MeshRenderer;
using engine::Primitive;

constexpr glm::vec4 FLOOR{0.40f, 0.44f, 0.56f, 1.0f};
constexpr glm::vec4 TILE_LIGHT{0.58f, 0.63f, 0.76f, 1.0f};
constexpr glm::vec4 TILE_DARK{0.52f, 0.57f, 0.70f, 1.0f};
constexpr glm::vec4 TILE_BLOCKED{0.30f, 0.32f, 0.42f, 1.0f};
constexpr glm::vec4 WALL{0.98f, 0.72f, 0.38f, 1.0f};
constexpr glm::vec4 LAND{0.53f, 0.75f, 0.45f, 1.0f};  // sunny grass
constexpr glm::vec4 STONE{0.50f, 0.54f, 0.64f, 1.0f};
// Mechanisms keep colours no grade has: grey stone columns, a wooden cart, a dark carrier.
constexpr glm::vec4 COLUMN{0.62f, 0.60f, 0.56f, 1.0f};
constexpr glm::vec4 CART{0.66f, 0.45f, 0.28f, 1.0f};
constexpr glm::vec4 GOLD{1.0f, 0.78f, 0.18f, 1.0f};
constexpr glm::vec4 CARRIER{0.20f, 0.19f, 0.24f, 1.0f};
// The explosion area: a dark red band on the floor, opaque (only the floor is ever under it).
constexpr glm::vec4 DANGER{0.48f, 0.254f, 0.277f, 1.0f};
constexpr glm::vec4 ROUTE{1.0f, 1.0f, 1.0f, 0.9f};
// Where the aimed vehicle would stop (a pale footprint), or what it would touch first (a bright
// spot no floor or grade has).
constexpr glm::vec4 ROUTE_STOP{1.0f, 1.0f, 1.0f, 0.6f};
constexpr glm::vec4 ROUTE_HIT{1.0f, 0.30f, 0.16f, 1.0f};
constexpr float WALL_HEIGHT = 0.45f;  // world units shown of the walls: they keep the board in
                                      // sight from the camera behind the launch area

// Every grade has a body of its own, growing from a small car to a crane truck, so that grades
// are told apart by their outline where colours are hard to tell (in shade, by colour-blind
// players). A table with more grades repeats the last.
Primitive BodyOf(int grade) {
    constexpr Primitive BODIES[] = {
        Primitive::Car, Primitive::Pickup, Primitive::Van,    Primitive::Coupe,  Primitive::Jeep,
        Primitive::Bus, Primitive::Truck,  Primitive::Tanker, Primitive::Tipper, Primitive::Crane};
    constexpr int LAST = static_cast<int>(std::size(BODIES)) - 1;
    return BODIES[std::clamp(grade, 0, LAST)];
}

glm::vec3 BoxSize(const engine::RigidBody& body) {
    return body.Definition().shape.halfExtents * 2.0f;
}

MeshRenderer& Add(engine::Node& node, Primitive primitive, glm::vec3 size, glm::vec4 colour) {
    return node.AddBehaviour<MeshRenderer>(primitive, size, colour);
}

// The play area, the board and its blocks never move: drawn merged, in one draw.
MeshRenderer& AddStill(engine::Node& node, Primitive primitive, glm::vec3 size, glm::vec4 colour) {
    MeshRenderer& mesh = Add(node, primitive, size, colour);
    mesh.still = true;
    return mesh;
}

MeshRenderer& DressVehicle(engine::Node& node, const VehicleLook& look) {
    auto* mesh = node.GetBehaviour<MeshRenderer>();
    if (mesh == nullptr) {
        const Vehicle* vehicle =
            node.Parent() != nullptr ? node.Parent()->GetBehaviour<Vehicle>() : nullptr;
        const int grade = vehicle != nullptr ? vehicle->Grade() : 0;
        mesh = &Add(node, BodyOf(grade), look.size, look.colour);
        mesh->label = std::to_string(grade + 1);
        mesh->labelPixels = VEHICLE_LABEL_PIXELS;
        mesh->blobShadow = true;
    }
    mesh->size = look.size;
    mesh->colour = look.ShownColour();
    mesh->stretch = look.stretch;
    return *mesh;
}

// The land is the wide drag ground, a little below the floor so that the two never fight over
// the same depth. It fills the whole view around the play area, so it is laid as four strips
// around the floor's footprint: under the floor it would never show, and there it would be the
// frame's largest area of pixels drawn for nothing. The node is scaled to the land's full size,
// so sizes and offsets are given in its local units.
constexpr float LAND_BELOW = -0.6f;  // local units of the land's thickness: under the floor

// World height of the land's top.
float LandTop(const engine::Node& land) {
    return land.WorldPosition().y + (LAND_BELOW + 0.5f) * land.LocalScale().y;
}

void DressLand(engine::Node& land, const engine::Node* floor) {
    constexpr float OVERLAP = 1e-3f;  // local units: strips overlap, so no seam shows between them
    const glm::vec3 scale = land.LocalScale();
    glm::vec2 low(0.0f);
    glm::vec2 high(0.0f);
    if (floor != nullptr) {
        const glm::vec3 centre = (floor->WorldPosition() - land.WorldPosition()) / scale;
        const glm::vec3 half = floor->LocalScale() * 0.5f / scale;
        low = glm::clamp(glm::vec2(centre.x - half.x, centre.z - half.z), -0.5f, 0.5f);
        high = glm::clamp(glm::vec2(centre.x + half.x, centre.z + half.z), -0.5f, 0.5f);
    }
    const auto strip = [&](glm::vec2 from, glm::vec2 to) {
        if (to.x - from.x <= 0.0f || to.y - from.y <= 0.0f) {
            return;
        }
        AddStill(land, Primitive::Box, {to.x - from.x, 1.0f, to.y - from.y}, LAND).offset = {
            (from.x + to.x) * 0.5f, LAND_BELOW, (from.y + to.y) * 0.5f};
    };
    strip({-0.5f, -0.5f}, {low.x, 0.5f});                        // left of the floor
    strip({high.x, -0.5f}, {0.5f, 0.5f});                        // right of it
    strip({low.x - OVERLAP, -0.5f}, {high.x + OVERLAP, low.y});  // behind it
    strip({low.x - OVERLAP, high.y}, {high.x + OVERLAP, 0.5f});  // in front of it
}

// Walls show as a low rim along the floor: the node is scaled to the wall's full size, so the
// rim's size and offset are given in its local units.
void DressWalls(const CollidedWorld& world) {
    for (engine::Node* wall : {&world.left, &world.right, &world.fore, &world.back}) {
        if (wall->GetBehaviour<MeshRenderer>() != nullptr) {
            continue;
        }
        const glm::vec3 scale = wall->LocalScale();
        const float bottom = -wall->WorldPosition().y;  // the floor, in world units from the centre
        MeshRenderer& rim =
            AddStill(*wall, Primitive::Box, {1.0f, WALL_HEIGHT / scale.y, 1.0f}, WALL);
        rim.offset = {0.0f, (bottom + WALL_HEIGHT * 0.5f) / scale.y, 0.0f};
    }
    if (world.ground.GetBehaviour<MeshRenderer>() == nullptr) {
        AddStill(world.ground, Primitive::Box, glm::vec3(1.0f), FLOOR);
    }
    if (engine::Node* land = world.node().Find("dragGround");
        land != nullptr && land->GetBehaviour<MeshRenderer>() == nullptr) {
        DressLand(*land, &world.ground);
        PlantScenery(world.node(), world.node().WorldPosition(), world.sizeO, LandTop(*land));
    }
}

// One thin tile per cell under a child "Tiles" of the board.
void LayTiles(MapManager& board) {
    if (board.node().Find("Tiles") != nullptr) {
        return;
    }
    engine::Node& tiles = board.node().CreateChild("Tiles");
    for (int i = 0; i < board.CellCount(); ++i) {
        engine::Node& tile = tiles.CreateChild("Tile " + std::to_string(i));
        tile.SetWorldPosition(board.GetPos(i) + glm::vec3(0.0f, 0.005f, 0.0f));
        AddStill(tile, Primitive::Tile, {board.size.x * 0.94f, 0.02f, board.size.y * 0.94f},
                 TILE_LIGHT)
            .rounding = 0.01f;
    }
}

// The tiles in a checker of two colours; blocked cells darker.
void ColourTiles(const MapManager& board) {
    engine::Node* tiles = board.node().Find("Tiles");
    if (tiles == nullptr) {
        return;
    }
    const std::vector<bool>& blocks = board.Blocks();
    for (int i = 0; i < board.CellCount() && i < static_cast<int>(tiles->ChildCount()); ++i) {
        const glm::ivec2 xy = board.GetXY(i);
        const bool blocked =
            static_cast<std::size_t>(i) < blocks.size() && blocks[static_cast<std::size_t>(i)];
        tiles->Child(static_cast<std::size_t>(i)).GetBehaviour<MeshRenderer>()->colour =
            blocked ? TILE_BLOCKED : ((xy.x + xy.y) % 2 == 0 ? TILE_LIGHT : TILE_DARK);
    }
}

// A blocked cell of the current map piece: board, map container, piece, block.
bool IsMapBlock(const engine::Node& node) {
    const engine::Node* piece = node.Parent();
    const engine::Node* maps = piece != nullptr ? piece->Parent() : nullptr;
    const engine::Node* boardNode = maps != nullptr ? maps->Parent() : nullptr;
    const MapManager* board =
        boardNode != nullptr ? boardNode->GetBehaviour<MapManager>() : nullptr;
    return board != nullptr && board->mapContainer.Get() == maps;
}

bool HasMesh(const engine::Node& node) {
    return node.GetBehaviour<MeshRenderer>() != nullptr;
}

void DressColumn(const ColumnController& column) {
    if (engine::RigidBody* block = column.block.Get();
        block != nullptr && !HasMesh(block->node())) {
        Add(block->node(), Primitive::RoundedBox, BoxSize(*block), COLUMN).rounding = 0.12f;
    }
}

void DressGolder(const GolderController& golder) {
    engine::Node* shown = golder.renderer.Get();
    const engine::RigidBody* body = golder.rigidbody.Get();
    if (shown != nullptr && body != nullptr && !HasMesh(*shown)) {
        Add(*shown, Primitive::Truck, BoxSize(*body), CARRIER).blobShadow = true;
    }
}

void DressGold(const GoldController& gold) {
    engine::Node* piece = gold.gold.Get();
    const auto* body = gold.node().GetBehaviour<engine::RigidBody>();
    if (piece != nullptr && body != nullptr && !HasMesh(*piece)) {
        const glm::vec3 size = BoxSize(*body);
        Add(*piece, Primitive::Cylinder, {size.x, size.y * 0.25f, size.z}, GOLD).blobShadow = true;
    }
}

void DressExplosionArea(engine::Node& node) {
    if (const auto* body = node.GetBehaviour<engine::RigidBody>()) {
        const glm::vec3 size = BoxSize(*body);
        const float floor = -node.WorldPosition().y;
        AddStill(node, Primitive::Box, {size.x, 0.02f, size.z}, DANGER).offset = {
            0.0f, floor + 0.012f, 0.0f};
    }
}

void DressRoute(const Shooter& shooter) {
    for (const engine::Handle<engine::Node>& route : shooter.routes) {
        if (engine::Node* marker = route.Get(); marker != nullptr && !HasMesh(*marker)) {
            Add(*marker, Primitive::Cylinder, {1.0f, 0.3f, 1.0f}, ROUTE);
        }
    }
    // The stop's node is scaled to the vehicle's footprint.
    if (engine::Node* stop = shooter.stopMarker.Get(); stop != nullptr && !HasMesh(*stop)) {
        Add(*stop, Primitive::Tile, {1.0f, 0.01f, 1.0f}, ROUTE_STOP);
    }
    if (engine::Node* hit = shooter.hitMarker.Get(); hit != nullptr && !HasMesh(*hit)) {
        Add(*hit, Primitive::Cylinder, {1.0f, 0.06f, 1.0f}, ROUTE_HIT);
    }
}

// What a node of the play area shows, from the first of its behaviours that has a look. Each
// look is made once: this runs for each new behaviour of the node.
void DressMechanism(engine::Node& node) {
    if (node.GetBehaviour<VehicleLook>() != nullptr || HasMesh(node)) {
        return;
    }
    if (const auto* world = node.GetBehaviour<CollidedWorld>()) {
        DressWalls(*world);
    } else if (const auto* column = node.GetBehaviour<ColumnController>()) {
        DressColumn(*column);
    } else if (const auto* golder = node.GetBehaviour<GolderController>()) {
        DressGolder(*golder);
    } else if (const auto* gold = node.GetBehaviour<GoldController>()) {
        DressGold(*gold);
    } else if (node.GetBehaviour<CartController>() != nullptr) {
        if (const auto* body = node.GetBehaviour<engine::RigidBody>()) {
            Add(node, Primitive::RoundedBox, BoxSize(*body), CART).blobShadow = true;
        }
    } else if (node.GetBehaviour<ExplosionArea>() != nullptr) {
        DressExplosionArea(node);
    } else if (const auto* shooter = node.GetBehaviour<Shooter>()) {
        DressRoute(*shooter);
    } else if (const auto* body = node.GetBehaviour<engine::RigidBody>();
               body != nullptr && !body->IsTrigger() && IsMapBlock(node)) {
        AddStill(node, Primitive::RoundedBox, BoxSize(*body), STONE).rounding = 0.1f;
    }
}

}  // namespace

MeshDresser::MeshDresser(engine::Scene& scene) : engine::BehaviourWatch(scene) {
    scene.Root().CollectBehavioursInChildren(made_, true);
}

MeshDresser::~MeshDresser() = default;

void MeshDresser::Added(engine::Behaviour& behaviour) {
    made_.push_back(&behaviour);
}

void MeshDresser::Removed(const engine::Behaviour& behaviour) {
    for (engine::Behaviour*& made : made_) {
        if (made == &behaviour) {
            made = nullptr;
        }
    }
}

void MeshDresser::Dress() {
    // What dressing adds is told back to the watch; none of it needs dressing.
    std::vector<engine::Behaviour*> made;
    made.swap(made_);
    for (engine::Behaviour* behaviour : made) {
        if (behaviour != nullptr) {
            DressBehaviour(*behaviour);
        }
    }
    made_.clear();
    FollowTheGame();
}

void MeshDresser::DressBehaviour(engine::Behaviour& behaviour) {
    engine::Node& node = behaviour.node();
    if (auto* look = dynamic_cast<VehicleLook*>(&behaviour)) {
        vehicles_.push_back({engine::HandleTo(*look), engine::HandleTo(DressVehicle(node, *look))});
        return;
    }
    if (auto* board = dynamic_cast<MapManager*>(&behaviour)) {
        LayTiles(*board);
        boards_.push_back({engine::HandleTo(*board), {}, false});
    }
    DressMechanism(node);
}

void MeshDresser::FollowTheGame() {
    std::erase_if(vehicles_,
                  [](const DressedVehicle& vehicle) { return !vehicle.look || !vehicle.mesh; });
    for (const DressedVehicle& vehicle : vehicles_) {
        vehicle.mesh->size = vehicle.look->size;
        vehicle.mesh->colour = vehicle.look->ShownColour();
        vehicle.mesh->stretch = vehicle.look->stretch;
    }
    std::erase_if(boards_, [](const DressedBoard& board) { return !board.board; });
    for (DressedBoard& board : boards_) {
        if (!board.shown || board.shownBlocks != board.board->Blocks()) {
            ColourTiles(*board.board);
            board.shownBlocks = board.board->Blocks();
            board.shown = true;
        }
    }
}

}  // namespace game
