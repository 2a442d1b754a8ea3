#pragma once

#include <string>

#include "engine/platform/sharing.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// SHARE on a win popup: shown for a win that has a replay code, when the app has somewhere to
// share it; a press hands the code to the app's sharing and says for a moment what came of it
// ("CODE COPIED"). Sits on the button's node.
class ShareButton : public engine::Behaviour {
public:
    // Seconds of real time the note stays.
    static constexpr double NOTE_SECONDS = 2.5;

    ShareButton(engine::Button& button, engine::Text& note);

    // Where codes go (the desktop's clipboard, the browser's share sheet); null: nowhere, and
    // SHARE never shows. It must outlive the button.
    engine::Sharing* sharing = nullptr;

    // The win just made: its code, or none (SHARE hides).
    void Offer(const std::string& code);
    const std::string& Code() const { return code_; }
    engine::Button& Button() { return button_; }

    void Update() override;

private:
    void Share();

    engine::Button& button_;
    engine::Text& note_;
    std::string code_;
    double noteUntil_ = 0.0;  // real time at which the note hides; 0 while hidden
};

// What the note says after a share; empty says nothing (the share sheet speaks for itself).
std::string ShareNote(engine::Sharing::Outcome outcome);

}  // namespace game
