#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Node;

// A new contact between two bodies, as seen by one of them.
struct Contact {
    Node* other = nullptr;   // the node of the other body
    glm::vec3 point{0.0f};   // world position of a contact point
    glm::vec3 normal{0.0f};  // world normal, pointing from the other body towards this one
};

}  // namespace engine
