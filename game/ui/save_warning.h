#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"

namespace engine {
class KeyValueStore;
class Node;
class Text;
}  // namespace engine

namespace game {

// The strip under the top bar of every screen that tells the player their progress is not being
// kept ("Progress can't be saved: the disk is full") for as long as the store says so, so that
// a full disk or a browser that refuses its storage is never a surprise at the next start. While
// it shows, it has the store try again every retrySeconds.
class SaveWarning : public engine::Behaviour {
public:
    static constexpr const char* PREFIX = "Progress can't be saved: ";

    // store must outlive the warning; text is the strip's label, on a child of this node.
    SaveWarning(engine::KeyValueStore& store, engine::Text& text) : store_(store), text_(text) {}

    float retrySeconds = 3.0f;  // seconds of real time between tries while it shows

    void Update() override;

    // What the strip says; empty while it is hidden.
    std::string Shown() const;

private:
    void Show(std::string_view problem);

    engine::KeyValueStore& store_;
    engine::Text& text_;
    std::string shown_;   // the store's problem the strip shows
    double nextTry_ = 0;  // real time of the next try
};

// The strip, hidden, at the top of column (the interface's column of reference screens,
// reference its size), over the screens; the popups cover it while they are up.
SaveWarning& BuildSaveWarning(engine::Node& column, glm::vec2 reference,
                              engine::KeyValueStore& store);

}  // namespace game
