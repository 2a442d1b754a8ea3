#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/frame/board_load.h"

namespace game {
class Vehicle;
}

namespace sim {
class Session;
}

namespace bench {

// The real frame of the headless runner with a board of moving vehicles: the game built from
// the assets (scene data widened for the load), the first level in play with the turn machine
// waiting for a touch, interface, store and all; its own starting vehicles are taken away and
// the load's top-grade vehicles stand in their place, kicked as the bare world's are.
class PlayedBoard {
public:
    PlayedBoard(const BoardLoad& load, const std::string& assetsDir);
    ~PlayedBoard();
    PlayedBoard(const PlayedBoard&) = delete;
    PlayedBoard& operator=(const PlayedBoard&) = delete;

    // One frame of the runner; frame counts from 0 as the bare world's does.
    void Frame(long long frame);
    // The level is still in play and every vehicle of the load still stands.
    bool Intact() const;

private:
    void StartLevel();
    void ReplaceStartingVehicles();

    BoardLoad load_;
    std::filesystem::path folder_;  // holds the widened scene data
    std::unique_ptr<sim::Session> session_;
    std::vector<game::Vehicle*> vehicles_;
};

}  // namespace bench
