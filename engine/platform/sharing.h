#pragma once

#include <string>

namespace engine {

// Where the game hands a replay code for the player to pass on: the desktop's clipboard, a
// phone's share sheet. The app sets it; the game says what came of it.
class Sharing {
public:
    enum class Outcome {
        CodeCopied,   // the code is on the clipboard
        LinkCopied,   // a link that plays it is on the clipboard
        SheetOpened,  // the system's share sheet took the link: it says the rest itself
        Failed,       // nothing could take it
    };

    virtual ~Sharing() = default;
    virtual Outcome Share(const std::string& code) = 0;
};

}  // namespace engine
