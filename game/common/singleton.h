#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/scene/behaviour.h"

namespace game {

// The single-instance base: a class T deriving from Singleton<T> is reached from anywhere through
// T::Ins(). Construction stores the object, so Ins() is valid for all code that runs once the scene
// is built; a second object of the same class takes over.
template <typename T>
class Singleton : public engine::Behaviour {
public:
    static T& Ins() {
        if (ins_ == nullptr) {
            throw std::logic_error(std::string("no instance of ") + typeid(T).name() +
                                   " in the scene: was it added before the game started?");
        }
        // Cast only here, once the object is whole: during its construction it is not a T yet.
        return static_cast<T&>(*ins_);
    }
    static bool HasIns() { return ins_ != nullptr; }

protected:
    Singleton() { ins_ = this; }
    // A destroyed instance no longer answers; this keeps a freed object from being reached when
    // scenes are built and torn down more than once in one process (tests, tools).
    ~Singleton() override {
        if (ins_ == this) {
            ins_ = nullptr;
        }
    }

private:
    static inline Singleton* ins_ = nullptr;
};

}  // namespace game
