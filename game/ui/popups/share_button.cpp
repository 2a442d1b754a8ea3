/*
 * Offers a replay code for sharing and shows a short note of the outcome. Offer stores the code
 * and resets the note, a press runs Share, and Update hides the note when its time is up.
 */
#include "game/ui/popups/share_button.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

std::string ShareNote(engine::Sharing::Outcome outcome) {
    switch (outcome) {
        case engine::Sharing::Outcome::CodeCopied:
            return "CODE COPIED";
        case engine::Sharing::Outcome::LinkCopied:
            return "LINK COPIED";
        case engine::Sharing::Outcome::SheetOpened:
            return "";
        case engine::Sharing::Outcome::Failed:
            break;
    }
    return "COULD NOT COPY";
}

ShareButton::ShareButton(engine::Button& button, engine::Text& note)
    : button_(button), note_(note) {
    button_.AddListener([this] { Share(); });
}

void ShareButton::Offer(const std::string& code) {
    // Without a sharing target the code is dropped, which hides the button too.
    code_ = sharing != nullptr ? code : std::string();
    button_.node().SetActive(!code_.empty());
    note_.node().SetActive(false);
    noteUntil_ = 0.0;
}

void ShareButton::Share() {
    if (code_.empty() || sharing == nullptr) {
        return;
    }
    note_.text = ShareNote(sharing->Share(code_));
    const bool says = !note_.text.empty();
    note_.node().SetActive(says);
    // A press at real time 10.0 keeps the note until 12.5, and another press starts the time anew;
    // an empty note sets no time.
    noteUntil_ = says ? scene().RealTime() + NOTE_SECONDS : 0.0;
}

void ShareButton::Update() {
    if (noteUntil_ > 0.0 && scene().RealTime() >= noteUntil_) {
        note_.node().SetActive(false);
        noteUntil_ = 0.0;
    }
}

}  // namespace game
