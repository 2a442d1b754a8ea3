#pragma once

namespace engine {
class Behaviour;
}

namespace game {

class Analytics;

// Counts seconds of play, a tick every second of game time from start-up, and reports them to
// the analytics: "login" a second after start-up, "gameClose" with the play time when the app
// quits or goes to the background.
class PlayClock {
public:
    // host runs the 1-second calls; both must outlive the clock.
    PlayClock(engine::Behaviour& host, const Analytics& analytics)
        : host_(host), analytics_(analytics) {}

    // Starts the login call and the count; once, at start-up.
    void Start();
    // A level starts: its count begins at 0.
    void StartLevel() { levelSeconds_ = 0; }

    // Seconds of play since start-up or since the last resume from a pause.
    int Seconds() const { return seconds_; }
    // Seconds since the current level started.
    int LevelSeconds() const { return levelSeconds_; }

    // Application lifecycle, from the app.
    void OnQuit();
    void OnPause(bool paused);

private:
    void Tick();

    engine::Behaviour& host_;
    const Analytics& analytics_;

    int seconds_ = 0;
    int levelSeconds_ = 0;
};

}  // namespace game
