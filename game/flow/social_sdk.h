#pragma once

namespace game {

// The social service as the game sees it: it only asks whether the service is initialised and
// initialises it once at start-up. This local stand-in remembers that for the life of its game
// and does nothing else; a platform build puts the real service behind the same two calls.
class SocialSdk {
public:
    bool IsInitialized() const { return initialized_; }
    // Initialises without callbacks.
    void Initialize() { initialized_ = true; }

private:
    bool initialized_ = false;
};

}  // namespace game
