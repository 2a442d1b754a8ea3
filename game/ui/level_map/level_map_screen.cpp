/*
 * Runs a paged map of levels over a fixed set of slots. Open cuts the chapters into pages and
 * picks the first one to show; ShowPage clamps the page number and Fill rewrites the slots for it.
 * Presses come back through the listeners of Wire, which turn a slot's index into a level by way
 * of the current page. Before Open there are no pages, and Fill returns before it reads the stars.
 */
#include "game/ui/level_map/level_map_screen.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/player/level_stars.h"
#include "game/ui/level_map/level_lock.h"

namespace game {

void LevelMapScreen::Wire() {
    backBtn.AddListener([this] { Close(); });
    prevBtn.AddListener([this] { ShowPage(page_ - 1); });
    nextBtn.AddListener([this] { ShowPage(page_ + 1); });
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The listener captures the slot's index, not a level, because the same button stands for
        // another level on each page.
        slots[i].button.AddListener([this, i] { Press(i); });
        slots[i].button.AddRefusedListener([this] { ShowLockedHint(); });
    }
}

void LevelMapScreen::Open(const std::vector<int>& stageCounts, int reached,
                          const LevelStars& stars) {
    stars_ = &stars;
    reached_ = reached;
    pages_.clear();
    // At least one, so the division below is defined even without slots.
    const int perPage = std::max(static_cast<int>(slots.size()), 1);
    int first = 0;
    for (std::size_t c = 0; c < stageCounts.size(); ++c) {
        const int count = std::max(stageCounts[c], 0);
        // Rounds up: 20 levels at 8 places give (20 + 7) / 8 = 3 pages, holding 8, 8 and 4. An
        // empty chapter still gets one page, with a count of 0.
        const int parts = std::max((count + perPage - 1) / perPage, 1);
        for (int part = 0; part < parts; ++part) {
            Page page;
            page.chapter = static_cast<int>(c);
            page.firstLevel = first + part * perPage;
            page.count = std::min(perPage, count - part * perPage);
            page.part = part;
            page.parts = parts;
            page.firstOfChapter = first;
            page.chapterLevels = count;
            pages_.push_back(page);
        }
        // Levels are numbered on through the table, so the next chapter starts where this one
        // ends.
        first += count;
    }
    int shown = PageCount() - 1;
    for (int p = 0; p < PageCount(); ++p) {
        // Pages are in level order, so the first one that ends past the level reached holds it. An
        // empty chapter's page ends where it starts and is passed over.
        if (reached < pages_[p].firstLevel + pages_[p].count) {
            shown = p;
            break;
        }
    }
    node().SetActive(true);
    ShowPage(shown);
}

void LevelMapScreen::Close() {
    node().SetActive(false);
}

bool LevelMapScreen::IsOpen() const {
    return node().ActiveInHierarchy();
}

int LevelMapScreen::Chapter() const {
    return pages_.empty() ? 0 : pages_[static_cast<std::size_t>(page_)].chapter;
}

void LevelMapScreen::ShowPage(int page) {
    // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp needs a
    // range that is not reversed.
    page_ = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    Fill();
}

engine::Button* LevelMapScreen::LevelButton(int level) const {
    if (pages_.empty()) {
        return nullptr;
    }
    const Page& page = pages_[static_cast<std::size_t>(page_)];
    // The level's place on this page; outside 0 to count - 1 it belongs to another page.
    const int place = level - page.firstLevel;
    if (place < 0 || place >= page.count) {
        return nullptr;
    }
    return &slots[static_cast<std::size_t>(place)].button;
}

void LevelMapScreen::ShowLockedHint() {
    hintText.text = "Locked: win level " + std::to_string(reached_ + 1) + " first";
}

// Brings all the widgets in line with page_, reached_ and the stars. It also clears the hint, so a
// locked level's message goes away when the page turns.
void LevelMapScreen::Fill() {
    hintText.text.clear();
    prevBtn.node().SetActive(page_ > 0);
    nextBtn.node().SetActive(page_ + 1 < PageCount());
    if (pages_.empty()) {
        for (const Slot& slot : slots) {
            slot.button.node().SetActive(false);
        }
        return;
    }
    const Page& page = pages_[static_cast<std::size_t>(page_)];
    titleText.text = chapterLabel + std::to_string(page.chapter + 1);
    if (page.parts > 1) {
        titleText.text +=
            " (" + std::to_string(page.part + 1) + "/" + std::to_string(page.parts) + ")";
    }
    int earned = 0;
    // Counts over the whole chapter, not just this page, so the parts of a split chapter show the
    // same total.
    for (int level = page.firstOfChapter; level < page.firstOfChapter + page.chapterLevels;
         ++level) {
        earned += stars_->Best(level);
    }
    starsText.text =
        std::to_string(earned) + " / " + std::to_string(page.chapterLevels * LevelStars::MOST);

    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        const int level = page.firstLevel + static_cast<int>(i);
        const bool shown = static_cast<int>(i) < page.count;
        slot.button.node().SetActive(shown);
        if (!shown) {
            // The builder makes the vehicle node beside the button, not under it, so hiding the
            // button alone would leave it showing.
            slot.marker.ShowVehicle(false);
            continue;
        }
        const bool locked = level > reached_;
        // The number comes first because ShowVehicle copies it into the tip.
        slot.marker.SetLevel(level);
        slot.marker.SetLock(locked);
        slot.marker.ShowVehicle(level == reached_);
        // Wire's refused listener answers presses on a locked level with the hint.
        slot.button.interactable = !locked;
        slot.lock.SetActive(locked);
        const auto number = static_cast<std::size_t>(level);
        const bool costed = number < costs.size();
        slot.cost.text = costed ? std::to_string(costs[number]) : "";
        // The text's parent is the badge, so a level without a cost hides the whole badge and not
        // only the figure.
        slot.cost.node().Parent()->SetActive(costed);
        slot.bonus.SetActive(number < bonusRounds.size() && bonusRounds[number]);
        const int best = stars_->Best(level);
        for (std::size_t s = 0; s < slot.stars.size(); ++s) {
            slot.stars[s]->node().SetActive(!locked);
            // With a best of 2, stars 0 and 1 are lit and star 2 is dim.
            slot.stars[s]->color = static_cast<int>(s) < best ? litColour : dimColour;
        }
    }
}

void LevelMapScreen::Press(std::size_t slot) {
    if (pages_.empty()) {
        return;
    }
    const int level = pages_[static_cast<std::size_t>(page_)].firstLevel + static_cast<int>(slot);
    // Checks the lock again by level number, and does nothing while onSelect is unset.
    if (level <= reached_ && onSelect) {
        onSelect(level);
    }
}

}  // namespace game
