#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <list>
#include <span>

namespace game {

// Stateless helpers shared by the whole game: layer masks, vectors, arrays, and (in
// tool_routines.h) the timed and curve-driven routines.
namespace Tool {

// Index of the highest layer in a 32-bit layer mask; throws std::runtime_error("layer is none")
// for an empty mask.
int GetSingleIdx(std::uint32_t layer);

// Component-wise product of two vectors.
inline glm::vec3 M(const glm::vec3& v, const glm::vec3& s) {
    return v * s;
}

// Sets every element to value and hands the same array back, so a new array can be filled where
// it is made.
template <typename Container, typename T>
Container& Fill(Container& arr, const T& value) {
    for (auto& element : arr) {
        element = value;
    }
    return arr;
}

template <typename T>
void Swap(T& a, T& b) {
    T keep = std::move(a);
    a = std::move(b);
    b = std::move(keep);
}

// Removes the null entries of a list of pointers; the others keep their order.
template <typename T>
void RemoveNull(std::list<T*>& list) {
    list.remove(nullptr);
}

}  // namespace Tool
}  // namespace game
