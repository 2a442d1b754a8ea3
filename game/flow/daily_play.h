#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/time/calendar_date.h"
#include "engine/time/local_date_source.h"
#include "game/levels/daily_calendar.h"
#include "game/player/daily_bests.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class GameController;
class LevelSelect;
class PlayerManager;
class UIManager;

// The home screen's DAILY: today's daily level (the local date's) from the shipped days, played
// by the controller's daily run. The line over the button says the date's state: not played yet,
// its best win, or that no level is shipped for today, when the button takes no press. It keeps
// up with the date and the save while the home screen shows.
//
// A daily run lasts through its retries and restarts. The home screen's PLAY and the level map
// start the level table again, the result popups' HOME end the run, and the win popup's NEXT
// after a daily win plays the level reached, as PLAY does.
class DailyPlay : public engine::Behaviour {
public:
    struct Parts {
        DailyCalendar calendar;
        const engine::LocalDateSource& date;
        const PlayerManager& player;
        GameController& controller;
        LevelSelect& levelSelect;
        UIManager& ui;  // its NEXT and HOME on the result popups
        engine::Button& dailyBtn;
        engine::Text& dailyText;
    };

    // Adds the button handlers: construct it before the scene starts, so that they run before
    // the interface's own. Everything must outlive it.
    explicit DailyPlay(Parts parts);

    // Starts today's daily level; false when there is none today or the start was refused.
    bool PlayToday();
    // The days shipped.
    const DailyCalendar& Calendar() const { return calendar_; }

    // Keeps the button and its line up to date.
    void Update() override;

private:
    DailyCalendar calendar_;
    const engine::LocalDateSource& date_;
    const PlayerManager& player_;
    GameController& controller_;
    LevelSelect& levelSelect_;
    engine::Button& dailyBtn_;
    engine::Text& dailyText_;
    // What the line shows, so that it is written only when it changes.
    std::optional<engine::CalendarDate> shownDate_;
    std::optional<DailyResult> shownBest_;
};

}  // namespace game
