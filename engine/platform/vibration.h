#pragma once

#include <initializer_list>

namespace engine {

// The device's vibration motor. A pattern is milliseconds of vibration and of pause in turn,
// starting with a vibration: {30} a short buzz, {40, 60, 80} two buzzes with a pause between.
// Where the device has no motor, or the platform none to reach (the desktop), the null form
// does nothing.
class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate(std::initializer_list<int> pattern) = 0;
};

class NullVibration final : public Vibration {
public:
    void Vibrate(std::initializer_list<int> /*pattern*/) override {}
};

}  // namespace engine
