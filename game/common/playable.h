#pragma once

namespace game {

// Anything whose playing can be waited for (the goal widgets).
class IPlayable {
public:
    virtual ~IPlayable() = default;
    virtual bool IsPlaying() const = 0;
};

}  // namespace game
