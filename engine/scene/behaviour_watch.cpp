/*
 * Ties a watch's lifetime to its place among the scene's listeners.
 */
#include "engine/scene/behaviour_watch.h"

#include "engine/scene/scene.h"

namespace engine {

BehaviourWatch::BehaviourWatch(Scene& scene) : scene_(&scene) {
    scene.AddWatch(*this);
}

BehaviourWatch::~BehaviourWatch() {
    // Null once the scene was freed first, leaving no list to leave.
    if (scene_ != nullptr) {
        scene_->RemoveWatch(*this);
    }
}

}  // namespace engine
