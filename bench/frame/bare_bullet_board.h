#pragma once

#include <memory>

#include "bench/frame/board_load.h"

namespace bench {

// A Bullet world with nothing around it: a floor, four walls and the vehicles as boxes, stepped
// at the game's fixed step.
class BareBulletBoard {
public:
    explicit BareBulletBoard(const BoardLoad& load);
    ~BareBulletBoard();
    void Frame(long long frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
