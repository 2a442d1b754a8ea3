#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/node_template.h"

namespace game {

// Makes one copy of a template a while after its object starts (a delayed second burst, a
// follow-up effect). The copy goes to the top of the scene, so it outlives this object.
class AutoSpawn : public engine::Behaviour {
public:
    float delay = 1.0f;  // seconds of frame time from Start to the copy
    // What is copied; named so because `template` is a keyword.
    engine::NodeTemplate spawnTemplate;

    void Start() override;
    // One copy of spawnTemplate at this object's world position, with the template's own rotation.
    void Spawn();
};

}  // namespace game
