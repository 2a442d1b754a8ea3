#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

// The step counter's widgets, made by its builder.
struct StepCounterWidgets {
    engine::Node& num;                   // the node the pulse scales
    engine::Node& numContainer;          // holds the digit images; hidden for infinity
    engine::Node& infinity;              // the infinity sign
    std::vector<engine::Image*> images;  // digit slots, left to right; at least two, none null
};

// The step counter: the steps left as digit images, or an infinity sign for a level without a
// step limit, pulsing whenever the number changes while it is shown.
//
// Counts from 0 to 10 use sprite2s and fill the slots from the left; counts from 11 up use
// sprite1s and fill them from the right, dropping the digits that find no slot.
class StepView : public engine::Behaviour, public StepCounterWidgets {
public:
    explicit StepView(StepCounterWidgets widgets) : StepCounterWidgets(std::move(widgets)) {}

    // From the scene.
    engine::Curve curveScale;  // uniform scale of `num` over the pulse, seconds of frame time
    engine::Curve curveAlpha;  // alpha of every digit image over the pulse
    std::vector<std::string> sprite1s;  // digit d at entry d, for 11 and above
    std::vector<std::string> sprite2s;  // digit d at entry d, for 0 to 10

    // Shows num; a negative num shows the infinity sign. Too few slots or sprites throw
    // std::out_of_range.
    void Set(int num);

    // The number the last pulse was started for; 0 at creation.
    int OldNum() const { return oldNum_; }

private:
    engine::Routine Pulse();
    void Apply(float time);

    int oldNum_ = 0;
};

}  // namespace game
