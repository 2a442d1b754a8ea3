#include "engine/scene/behaviour_list.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace engine {

void SortInTreeOrder(std::vector<Behaviour*>& behaviours) {
    if (behaviours.size() < 2) {
        return;
    }
    // One walk of the whole tree, depth first, taking the listed behaviours as it meets them:
    // cheaper than a path from the root for each behaviour, compared in a sort.
    std::vector<const Behaviour*> listed(behaviours.begin(), behaviours.end());
    std::sort(listed.begin(), listed.end(), std::less<>());
    const auto isListed = [&listed](const Behaviour* behaviour) {
        return std::binary_search(listed.begin(), listed.end(), behaviour, std::less<>());
    };
    const Node* root = &behaviours.front()->node();
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    std::vector<Behaviour*> ordered;
    ordered.reserve(behaviours.size());
    std::vector<const Node*> pending{root};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        for (const auto& behaviour : node->Behaviours()) {
            if (isListed(behaviour.get())) {
                ordered.push_back(behaviour.get());
            }
        }
        for (std::size_t i = node->ChildCount(); i-- > 0;) {
            pending.push_back(&node->Child(i));
        }
    }
    if (ordered.size() < behaviours.size()) {
        // Not all in one tree: the others keep their order, after those in the tree.
        std::vector<const Behaviour*> reached(ordered.begin(), ordered.end());
        std::sort(reached.begin(), reached.end(), std::less<>());
        for (Behaviour* behaviour : behaviours) {
            if (!std::binary_search(reached.begin(), reached.end(), behaviour, std::less<>())) {
                ordered.push_back(behaviour);
            }
        }
    }
    behaviours = std::move(ordered);
}

}  // namespace engine
