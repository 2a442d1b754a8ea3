#pragma once

#include <glm/vec3.hpp>

#include "engine/rendering/mesh_data.h"

// The vehicles' bodies, each filling a box of `s` (full size, centred on the origin, facing +z),
// and the roof each one carries its label on. Every grade of the game wears a body of its own,
// so that they are told apart by their outline as well as by their colour: from the small car
// through the cars (car_bodies.cpp) to the long ones on a chassis (truck_bodies.cpp).
namespace engine::VehicleBodies {

void Car(MeshData& mesh, glm::vec3 s);     // a rounded body, a cabin with windows
void Pickup(MeshData& mesh, glm::vec3 s);  // a cab at the front, an open bed behind it
void Van(MeshData& mesh, glm::vec3 s);     // a short bonnet, a tall body with a band of windows
void Coupe(MeshData& mesh, glm::vec3 s);   // low, a sloping glass cabin, a wing at the back
void Jeep(MeshData& mesh, glm::vec3 s);    // high on big wheels, a roof rack, a spare wheel
void Bus(MeshData& mesh, glm::vec3 s);     // one long tall body, windows all along, low wheels
void Truck(MeshData& mesh, glm::vec3 s);   // a low cab, a tall cargo box, six wheels
void Tanker(MeshData& mesh, glm::vec3 s);  // a cab, a round tank lying behind it
void Tipper(MeshData& mesh, glm::vec3 s);  // a cab under the lip of a tapering dump bed
void Crane(MeshData& mesh, glm::vec3 s);   // a cab, a deck with a turret and a rising boom

Roof CarRoof(glm::vec3 s);
Roof PickupRoof(glm::vec3 s);
Roof VanRoof(glm::vec3 s);
Roof CoupeRoof(glm::vec3 s);
Roof JeepRoof(glm::vec3 s);
Roof BusRoof(glm::vec3 s);
Roof TruckRoof(glm::vec3 s);
Roof TankerRoof(glm::vec3 s);
Roof TipperRoof(glm::vec3 s);
Roof CraneRoof(glm::vec3 s);

// Wheels under a body: one pair across x at each of `alongs` (times the length), touching the
// ground at the box's bottom.
void Wheels(MeshData& mesh, glm::vec3 s, float radius, float width,
            std::initializer_list<float> alongs);

}  // namespace engine::VehicleBodies
