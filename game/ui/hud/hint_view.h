#pragma once

#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// A few words of teaching on the heads-up display, along the bottom edge: two short lines on a
// dark band that takes no touch, so the player reads them while playing on. Shown
// until hidden, or for a number of seconds of real time. Its node is the band; it hides with the
// heads-up display.
class HintView : public engine::Behaviour {
public:
    HintView(engine::Text& firstLine, engine::Text& secondLine)
        : firstLine_(firstLine), secondLine_(secondLine) {}

    // seconds: how long it stays, seconds of real time; 0 or less: until Hide. Replaces what
    // it showed.
    void Show(const std::string& first, const std::string& second, float seconds = 0.0f);
    void Hide();
    bool IsShown() const;
    const std::string& FirstLine() const;
    const std::string& SecondLine() const;

private:
    engine::Routine HideAfter(float seconds);

    engine::Text& firstLine_;
    engine::Text& secondLine_;
};

}  // namespace game
