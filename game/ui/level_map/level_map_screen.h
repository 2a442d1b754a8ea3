#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class LevelLock;
class LevelStars;

// The level map's widgets, made by its builder.
struct LevelMapWidgets {
    // One place of a page.
    struct Slot {
        LevelLock& marker;
        engine::Button& button;
        engine::Node& lock;   // the padlock, shown on a locked level
        engine::Text& cost;   // the gasoline its start costs, on a badge (its parent node)
        engine::Node& bonus;  // the bonus round's mark
        std::vector<engine::Image*> stars;  // the level's best stars, left to right; none null
    };

    std::vector<Slot> slots;  // a page's places, in reading order
    engine::Text& titleText;
    engine::Text& starsText;  // the stars of the chapter: earned / most
    engine::Button& backBtn;
    engine::Button& prevBtn;
    engine::Button& nextBtn;
    engine::Text& hintText;  // says why a locked level does nothing when pressed
};

// The level map: a page per chapter (a chapter longer than the page's places takes several),
// each level a marker with its number, its best stars, whether it is open and the gasoline its
// start costs. The levels up to the level reached are open and the level reached carries the
// vehicle (LevelLock); a locked level shows a padlock and no number, and its cost. A press on an
// open level hands it to onSelect; back closes the map, the arrows turn the pages.
class LevelMapScreen : public engine::Behaviour, public LevelMapWidgets {
public:
    explicit LevelMapScreen(LevelMapWidgets widgets) : LevelMapWidgets(std::move(widgets)) {}

    // From the scene.
    std::string chapterLabel = "CHAPTER ";
    glm::vec4 litColour{1.0f};
    glm::vec4 dimColour{0.18f, 0.2f, 0.34f, 0.85f};

    // The gasoline each level's start costs, by level number from 0; a level beyond the list
    // shows no figure.
    std::vector<int> costs;

    // The levels (by number, from 0) that are bonus rounds (IsBonusRound): their places carry
    // the bonus mark, locked or open. Levels beyond the list carry none.
    std::vector<bool> bonusRounds;

    // Asked to play an open level (its number, from 0).
    std::function<void(int level)> onSelect;

    // Adds the buttons' handlers; once, when the scene is built.
    void Wire();

    // Shows the map at the page of the level reached (the last page when the table does not
    // reach it). stageCounts: the levels of each chapter, in table order; stars must outlive
    // the map's next Close.
    void Open(const std::vector<int>& stageCounts, int reached, const LevelStars& stars);
    void Close();
    bool IsOpen() const;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    int CurrentPage() const { return page_; }
    // The chapter (from 0) of the page shown.
    int Chapter() const;
    // Shows page `page`, clamped to the pages there are.
    void ShowPage(int page);
    // The button of that level if the page shown holds it; null otherwise.
    engine::Button* LevelButton(int level) const;

private:
    struct Page {
        int chapter = 0;
        int firstLevel = 0;  // level number of the page's first place
        int count = 0;       // levels on the page
        int part = 0;        // of a chapter split over pages: which one, from 0
        int parts = 1;
        int firstOfChapter = 0;  // level number of the chapter's first level
        int chapterLevels = 0;
    };

    void Fill();
    void Press(std::size_t slot);
    // A press on a locked level: what opens it.
    void ShowLockedHint();

    std::vector<Page> pages_;
    int page_ = 0;
    int reached_ = 0;
    const LevelStars* stars_ = nullptr;
};

}  // namespace game
