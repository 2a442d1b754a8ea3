#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// A level marker's widgets, made by its builder.
struct LevelLockWidgets {
    engine::Image& lockImage;
    engine::Text& levelText;
    engine::Node& vehicle;
    engine::Node& tip;
    engine::Text& tipText;
};

// One level's marker on a level map: its number, a lock or open sprite, and the vehicle with a
// tip that marks the current level.
class LevelLock : public engine::Behaviour, public LevelLockWidgets {
public:
    explicit LevelLock(const LevelLockWidgets& widgets) : LevelLockWidgets(widgets) {}

    // From the scene.
    std::string no;  // sprite of a locked level
    std::string ok;  // sprite of an open level

    // The number shown is level + 1.
    void SetLevel(int level);
    // A locked level shows `no` and no number; an open one `ok` and its number.
    void SetLock(bool isLock);
    // Shows or hides the vehicle and the tip; the tip takes the number, shown or not.
    void ShowVehicle(bool isShow);
};

}  // namespace game
