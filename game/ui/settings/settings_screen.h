#pragma once

// game/ui/settings/: The settings screen: its widgets and builder, and the credits' pages.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "game/ui/settings/credits_pages.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

// The settings screen's widgets, made by its builder.
struct SettingsWidgets {
    engine::Node& screen;  // the backdrop and the panels; hidden while closed
    // The settings: each button's label and what it sets are the game flow's.
    engine::Node& settingsPanel;
    engine::Button& musicBtn;
    engine::Button& soundBtn;
    engine::Button& vibrationBtn;
    engine::Button& motionBtn;
    engine::Button& paletteBtn;
    engine::Button& creditsBtn;
    engine::Button& resetBtn;
    engine::Button& backBtn;
    engine::Text& noticeText;  // says so once the progress has been reset
    // Reset asks twice before it is done.
    engine::Node& askPanel;
    engine::Button& askSureBtn;
    engine::Button& askCancelBtn;
    engine::Node& askAgainPanel;
    engine::Button& askAgainSureBtn;
    engine::Button& askAgainCancelBtn;
    // The credits: a page of lines at a time.
    engine::Node& creditsPanel;
    engine::Text& creditsTitle;               // the page's library or font
    std::vector<engine::Text*> creditsLines;  // none null, top first
    engine::Text& creditsPageText;            // "3 / 40"
    engine::Button& creditsPrevBtn;
    engine::Button& creditsNextBtn;
    engine::Button& creditsPrevEntryBtn;  // to the first page of the entry before
    engine::Button& creditsNextEntryBtn;  // and of the entry after
    engine::Button& creditsBackBtn;
};

// The settings screen, over everything (the pause menu too): the settings panel, whose buttons
// the game flow wires (music, sound, vibration, reduced motion, colour-blind palette), the
// credits with the notice of every library and font the game ships, a page at a time or an entry
// at a time, and reset
// progress, which asks twice: the second yes calls onReset and the settings panel comes back
// saying so. Back on the settings panel closes the screen; back or cancel on the others goes back
// to the settings panel.
class SettingsScreen : public engine::Behaviour, public SettingsWidgets {
public:
    explicit SettingsScreen(const SettingsWidgets& widgets) : SettingsWidgets(widgets) {}

    // From the scene.
    std::string resetNotice = "Progress reset";
    std::string buttonFace = "button";            // a usable page arrow's sprite
    std::string buttonOffFace = "button/locked";  // and one at the first or last page
    int creditsWidth = 38;                        // characters of a credits line

    // From the game flow: makes the progress as on a fresh save.
    std::function<void()> onReset;

    // Wires the buttons and closes the screen; once, when the scene is built.
    void Init();
    // Where the credits come from: read when CREDITS is first pressed (the first frame has no use
    // for them), laid out in pages of creditsLines lines of creditsWidth characters.
    void SetCredits(std::function<std::vector<CreditsEntry>()> read);

    // Shows the settings panel.
    void Open();
    void Close();
    bool IsOpen() const;

    int CreditsPage() const { return page_; }
    int CreditsPageCount() const { return static_cast<int>(pages_.size()); }

private:
    enum class Panel { Settings, Ask, AskAgain, Credits };
    void Show(Panel panel);
    void ShowCreditsPage(int page);
    // The first page of the entry `step` entries from the shown page's (-1 or 1).
    int EntryPage(int step) const;

    std::function<std::vector<CreditsEntry>()> readCredits_;  // until they are read
    std::vector<game::CreditsPage> pages_;
    int page_ = 0;
};

}  // namespace game
