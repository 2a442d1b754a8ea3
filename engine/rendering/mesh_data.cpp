/*
 * Turns a primitive and its size into triangles, finds where a label sits on that shape, and
 * merges finished meshes into one. Plain shapes are built from the shared parts and the others go
 * on to the vehicle bodies. The roof lookup chooses by primitive a second time, so a new vehicle
 * needs a case in both switches. Nothing is kept between calls.
 */
#include "engine/rendering/mesh_data.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <vector>

#include "engine/rendering/mesh_parts.h"
#include "engine/rendering/vehicle_bodies.h"

namespace engine {
namespace {

using namespace MeshParts;

// A primitive without a case adds nothing, so BuildMesh then returns an empty mesh.
void VehicleBody(MeshData& mesh, Primitive primitive, glm::vec3 size) {
    using namespace VehicleBodies;
    switch (primitive) {
        case Primitive::Car:
            return Car(mesh, size);
        case Primitive::Pickup:
            return Pickup(mesh, size);
        case Primitive::Van:
            return Van(mesh, size);
        case Primitive::Coupe:
            return Coupe(mesh, size);
        case Primitive::Jeep:
            return Jeep(mesh, size);
        case Primitive::Bus:
            return Bus(mesh, size);
        case Primitive::Truck:
            return Truck(mesh, size);
        case Primitive::Tanker:
            return Tanker(mesh, size);
        case Primitive::Tipper:
            return Tipper(mesh, size);
        case Primitive::Crane:
            return Crane(mesh, size);
        default:
            return;
    }
}

}  // namespace

MeshData BuildMesh(Primitive primitive, glm::vec3 size, float rounding) {
    MeshData mesh;
    switch (primitive) {
        case Primitive::Box:
            Box(mesh, glm::vec3(0.0f), size, PAINT);
            break;
        case Primitive::RoundedBox:
            RoundedBox(mesh, glm::vec3(0.0f), size, rounding, PAINT);
            break;
        case Primitive::Tile:
            Tile(mesh, size, rounding, PAINT);
            break;
        case Primitive::Cylinder:
            // The smaller of x and z is the diameter at first, and the loop stretches the longer
            // side: size (4, 1, 2) starts with radius 1, then x doubles to reach 2 while z stays
            // at 1.
            Cylinder(mesh, glm::vec3(0.0f), std::min(size.x, size.z) * 0.5f, size.y, 1, PAINT, 16);
            // An ellipse when x and z differ.
            for (MeshVertex& v : mesh.vertices) {
                const float r = std::min(size.x, size.z);
                v.position.x *= size.x / r;
                v.position.z *= size.z / r;
            }
            break;
        default:
            VehicleBody(mesh, primitive, size);
            break;
    }
    return mesh;
}

Roof RoofOf(Primitive primitive, glm::vec3 size) {
    using namespace VehicleBodies;
    switch (primitive) {
        case Primitive::Car:
            return CarRoof(size);
        case Primitive::Pickup:
            return PickupRoof(size);
        case Primitive::Van:
            return VanRoof(size);
        case Primitive::Coupe:
            return CoupeRoof(size);
        case Primitive::Jeep:
            return JeepRoof(size);
        case Primitive::Bus:
            return BusRoof(size);
        case Primitive::Truck:
            return TruckRoof(size);
        case Primitive::Tanker:
            return TankerRoof(size);
        case Primitive::Tipper:
            return TipperRoof(size);
        case Primitive::Crane:
            return CraneRoof(size);
        default:
            // The flat top at half the height, with a badge a little narrower than the shorter
            // side: size (2, 1, 3) gives height 0.5 and badge 1.6.
            return {{0.0f, size.y * 0.5f, 0.0f}, std::min(size.x, size.z) * 0.8f};
    }
}

void AppendPlaced(MeshData& into, const MeshData& part, const glm::mat4& model, glm::vec4 tint) {
    // The inverse transpose keeps normals at right angles to their faces when the model scales its
    // axes unequally. The model's 3x3 part must be invertible.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(model)));
    // Taken before anything is appended, since the part's indices count from 0: after 24 vertices,
    // its index 2 becomes 26. `part` must not be `into` itself, as growing the vector would
    // invalidate the loop over it.
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    for (const MeshVertex& v : part.vertices) {
        const glm::vec3 colour = glm::mix(glm::vec3(v.colour), glm::vec3(tint), v.colour.a);
        into.vertices.push_back({glm::vec3(model * glm::vec4(v.position, 1.0f)),
                                 glm::normalize(turn * v.normal), glm::vec4(colour, 0.0f)});
    }
    for (const std::uint32_t index : part.indices) {
        into.indices.push_back(base + index);
    }
}

}  // namespace engine
