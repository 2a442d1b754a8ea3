#pragma once

namespace game {

// What a won level pays in gold. Its first win pays the level's reward in full (the row's gold
// and the bonuses of the gold pickups and the gold carrier); a replay of a level won before pays
// only for the stars it adds to the level's best, replayGoldPerStar for each. A level won before
// counts as one star at least, also in a save from before stars. So each level pays its reward
// once and each of its stars once: playing a won level again and again earns nothing, and no
// round of replays and purchases buys back the gasoline it burns.
struct WinReward {
    static constexpr int MOST_NEW_STARS = 2;  // a replay lifts a won level from 1 star to 3

    int replayGoldPerStar = 1;  // gold for each star a replay adds to the level's best

    // reward: what the level pays on its first win; wonBefore: it was won before (below the
    // level reached, or with stars); bestBefore: its best stars before this win; stars: this
    // win's.
    int Paid(int reward, bool wonBefore, int bestBefore, int stars) const;
    // The most gold a replay of any level can pay.
    int MostForReplay() const { return replayGoldPerStar * MOST_NEW_STARS; }
};

}  // namespace game
