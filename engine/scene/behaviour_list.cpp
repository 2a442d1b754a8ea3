#include "engine/scene/behaviour_list.h"

#include <cstddef>
#include <utility>

namespace engine {
namespace {

// A behaviour's place in the tree as a path from the root: a child's step is its index among
// its siblings plus one, and the path ends with 0 and the behaviour's index on its node, so that
// comparing paths puts a node's behaviours before its children's.
std::vector<std::size_t> PlaceOf(const Behaviour& behaviour) {
    std::vector<std::size_t> place;
    const Node& node = behaviour.node();
    const auto& own = node.Behaviours();
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (own[i].get() == &behaviour) {
            place.push_back(i);
            break;
        }
    }
    place.push_back(0);
    for (const Node* at = &node; at->Parent() != nullptr; at = at->Parent()) {
        const Node& parent = *at->Parent();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            if (&parent.Child(i) == at) {
                place.push_back(i + 1);
                break;
            }
        }
    }
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

void SortInTreeOrder(std::vector<Behaviour*>& behaviours) {
    std::vector<std::pair<std::vector<std::size_t>, Behaviour*>> placed;
    placed.reserve(behaviours.size());
    for (Behaviour* behaviour : behaviours) {
        placed.emplace_back(PlaceOf(*behaviour), behaviour);
    }
    std::sort(placed.begin(), placed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < placed.size(); ++i) {
        behaviours[i] = placed[i].second;
    }
}

}  // namespace engine
