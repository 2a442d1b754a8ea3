/*
 * Runs the settings screen: one panel shows at a time, and every change between them goes through
 * Show. The credits are read and cut into pages_ at the first press of their button, and from then
 * on page_ says which page ShowCreditsPage writes into the fixed line widgets.
 */
#include "game/ui/settings/settings_screen.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/shared/ui_parts.h"

namespace game {

void SettingsScreen::Init() {
    backBtn.AddListener([this] { Close(); });
    resetBtn.AddListener([this] { Show(Panel::Ask); });
    askSureBtn.AddListener([this] { Show(Panel::AskAgain); });
    askAgainSureBtn.AddListener([this] {
        if (onReset) {
            onReset();
        }
        // Show clears the notice, so the text must be set after it.
        Show(Panel::Settings);
        noticeText.text = resetNotice;
    });
    for (engine::Button* cancel : {&askCancelBtn, &askAgainCancelBtn, &creditsBackBtn}) {
        cancel->AddListener([this] { Show(Panel::Settings); });
    }
    creditsBtn.AddListener([this] {
        if (readCredits_) {
            pages_ =
                CreditsPages(readCredits_(), creditsWidth, static_cast<int>(creditsLines.size()));
            // An empty reader marks the credits as read, so later presses reuse pages_.
            readCredits_ = nullptr;
        }
        Show(Panel::Credits);
        ShowCreditsPage(0);
    });
    creditsPrevBtn.AddListener([this] { ShowCreditsPage(page_ - 1); });
    creditsNextBtn.AddListener([this] { ShowCreditsPage(page_ + 1); });
    creditsPrevEntryBtn.AddListener([this] { ShowCreditsPage(EntryPage(-1)); });
    creditsNextEntryBtn.AddListener([this] { ShowCreditsPage(EntryPage(1)); });
    screen.SetActive(false);
}

void SettingsScreen::SetCredits(std::function<std::vector<CreditsEntry>()> read) {
    readCredits_ = std::move(read);
    // The next press of CREDITS reads from the new source.
    pages_.clear();
}

void SettingsScreen::Open() {
    screen.SetActive(true);
    Show(Panel::Settings);
}

void SettingsScreen::Close() {
    screen.SetActive(false);
}

bool SettingsScreen::IsOpen() const {
    return screen.ActiveSelf();
}

void SettingsScreen::Show(Panel panel) {
    settingsPanel.SetActive(panel == Panel::Settings);
    askPanel.SetActive(panel == Panel::Ask);
    askAgainPanel.SetActive(panel == Panel::AskAgain);
    creditsPanel.SetActive(panel == Panel::Credits);
    noticeText.text.clear();
}

void SettingsScreen::ShowCreditsPage(int page) {
    const int count = CreditsPageCount();
    // Callers may ask for a page past either end. With no pages this gives 0, and the count below
    // reads "1 / 1".
    page_ = std::clamp(page, 0, std::max(0, count - 1));
    const game::CreditsPage* shown = count > 0 ? &pages_[static_cast<std::size_t>(page_)] : nullptr;
    creditsTitle.text = shown != nullptr ? shown->title : std::string();
    for (std::size_t line = 0; line < creditsLines.size(); ++line) {
        // Lines beyond a short page's end are emptied, or they would keep the last page's text.
        creditsLines[line]->text =
            shown != nullptr && line < shown->lines.size() ? shown->lines[line] : std::string();
    }
    creditsPageText.text = std::to_string(page_ + 1) + " / " + std::to_string(std::max(1, count));
    UiParts::SetUsable(creditsPrevBtn, page_ > 0, page_ > 0 ? buttonFace : buttonOffFace);
    const bool more = page_ + 1 < count;
    UiParts::SetUsable(creditsNextBtn, more, more ? buttonFace : buttonOffFace);
    const bool entryBefore = count > 0 && pages_[static_cast<std::size_t>(page_)].entry > 0;
    UiParts::SetUsable(creditsPrevEntryBtn, entryBefore, entryBefore ? buttonFace : buttonOffFace);
    // Pages are in the order of their entries, so the last page has the highest entry.
    const bool entryAfter =
        count > 0 && pages_.back().entry > pages_[static_cast<std::size_t>(page_)].entry;
    UiParts::SetUsable(creditsNextEntryBtn, entryAfter, entryAfter ? buttonFace : buttonOffFace);
}

// With pages of entries 0, 0, 1, 1, 1, 2, a step of -1 from the fifth wants entry 0 and gives page
// 0, and a step of 1 gives page 5. Past the last entry nothing is found and the page stays.
int SettingsScreen::EntryPage(int step) const {
    if (pages_.empty()) {
        return 0;
    }
    const int wanted = pages_[static_cast<std::size_t>(page_)].entry + step;
    const auto first =
        std::find_if(pages_.begin(), pages_.end(),
                     [wanted](const game::CreditsPage& page) { return page.entry >= wanted; });
    return first != pages_.end() ? static_cast<int>(first - pages_.begin()) : page_;
}

}  // namespace game
