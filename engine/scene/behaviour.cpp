#include "engine/scene/behaviour.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

Behaviour::Behaviour() : node_(Node::constructing_) {
    if (node_ == nullptr) {
        throw std::logic_error(
            "a Behaviour has no node: create behaviours with node.AddBehaviour<T>(...)");
    }
    enabled.startDue_ = &node_->GetScene().startDue_;
}

Behaviour::~Behaviour() {
    // Here rather than in the scene's farewell walk, so that no freed behaviour stays listed,
    // however the tree changed while it went.
    node_->GetScene().Unregister(*this);
    node_->GetScene().routines().StopAll(*this);
}

Scene& Behaviour::scene() const {
    return node_->GetScene();
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && node_->ActiveInHierarchy();
}

bool Behaviour::RoutinesEnded() const {
    return node_->IsDestroyed();
}

void Behaviour::StartRoutine(Routine routine) {
    if (!node_->ActiveInHierarchy() || node_->IsDestroyed()) {
        return;
    }
    scene().routines().Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    scene().routines().StopAll(*this);
}

}  // namespace engine
