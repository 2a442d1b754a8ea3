#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/behaviour_watch.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

// Sorts behaviours into the tree's order: depth first, a node's behaviours (in the order they
// were added) before its children's, earlier siblings first. All of them are in one tree (a
// scene's); any that are not go last, in the order they had.
void SortInTreeOrder(std::vector<Behaviour*>& behaviours);

// Every behaviour of type T in a scene, kept from frame to frame: added when one is made, dropped
// when it is freed, put back in tree order after moves. Inactive and disabled ones stay listed:
// whoever reads the list skips them, as a search of the active tree would have.
template <typename T>
class BehaviourList : public BehaviourWatch {
public:
    // Starts from the behaviours the scene already has: the one search of its tree.
    explicit BehaviourList(Scene& scene) : BehaviourWatch(scene) {
        std::vector<T*> found;
        scene.Root().CollectBehavioursInChildren(found, true);
        members_.assign(found.begin(), found.end());
    }

    // In tree order; valid until the scene next changes.
    const std::vector<T*>& InTreeOrder() {
        if (changed_) {
            if (!ordered_) {
                SortInTreeOrder(members_);
                ordered_ = true;
            }
            shown_.clear();
            for (Behaviour* member : members_) {
                shown_.push_back(static_cast<T*>(member));
            }
            changed_ = false;
        }
        return shown_;
    }

private:
    void Added(Behaviour& behaviour) override {
        if (dynamic_cast<T*>(&behaviour) != nullptr) {
            members_.push_back(&behaviour);
            ordered_ = false;
            changed_ = true;
        }
    }
    void Removed(const Behaviour& behaviour) override {
        const auto it = std::find(members_.begin(), members_.end(), &behaviour);
        if (it != members_.end()) {
            members_.erase(it);  // the rest keep their order
            changed_ = true;
        }
    }
    void Moved(Node& /*node*/) override {
        ordered_ = false;
        changed_ = true;
    }

    // As Behaviour: a freed one is known only by that address.
    std::vector<Behaviour*> members_;
    bool ordered_ = true;
    std::vector<T*> shown_;  // the members as T, made again after a change
    bool changed_ = true;
};

}  // namespace engine
