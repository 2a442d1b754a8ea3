#pragma once

namespace game {

// The social service as the game sees it: it only asks whether the service is initialised and
// initialises it once at start-up. This local stand-in remembers that for the life of the process
// and does nothing else; a platform build puts the real service behind the same two calls.
class SocialSdk {
public:
    SocialSdk() = delete;

    static bool IsInitialized() { return initialized_; }
    // Initialises without callbacks.
    static void Initialize() { initialized_ = true; }

private:
    static inline bool initialized_ = false;
};

}  // namespace game
