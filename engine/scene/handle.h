#pragma once

#include <memory>

namespace engine {

// A weak reference to a scene object (a node or a behaviour): Get() gives nullptr once the object
// has been destroyed, so the game may keep references across frames without dangling.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* object, std::weak_ptr<const void> life) : object_(object), life_(std::move(life)) {}

    T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

// A handle to any object that offers LifeToken() (nodes and behaviours).
template <typename T>
Handle<T> HandleTo(T& object) {
    return Handle<T>(&object, object.LifeToken());
}

}  // namespace engine
