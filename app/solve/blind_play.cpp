/*
 * Plays a level with shots chosen without regard to how the board stands, and reports whether it
 * was won and in how many shots. Two players repeat one fixed shot; the third draws from a
 * generator seeded by the setup, so its shots can be repeated.
 */
#include "app/solve/blind_play.h"

#include "app/sim/board_view.h"
#include "engine/core/random.h"

namespace solve {

std::string BlindPlayerName(BlindPlayer player) {
    switch (player) {
        case BlindPlayer::Weakest:
            return "weakest";
        case BlindPlayer::Strongest:
            return "strongest";
        case BlindPlayer::Random:
            break;
    }
    return "random";
}

std::optional<BlindPlayer> BlindPlayerNamed(const std::string& name) {
    for (const BlindPlayer player : BLIND_PLAYERS) {
        if (BlindPlayerName(player) == name) {
            return player;
        }
    }
    return std::nullopt;
}

BlindRun PlayBlind(const LevelSetup& setup, BlindPlayer player) {
    LevelRun run(setup);
    return PlayBlind(run, setup, player);
}

BlindRun PlayBlind(LevelRun& run, const LevelSetup& setup, BlindPlayer player) {
    // Its own stream, apart from the game's generator, so that the shots never change a draw.
    engine::Random random(setup.seed ^ 0xb11d);
    const float halfCone = sim::BoardView::Of(run.GameSession()).halfCone;
    while (run.Shots() < BLIND_SHOTS && run.CanShoot()) {
        switch (player) {
            case BlindPlayer::Weakest:
                run.Shoot(0.0f, 0.0f);
                break;
            case BlindPlayer::Strongest:
                run.Shoot(0.0f, 1.0f);
                break;
            case BlindPlayer::Random: {
                // The angle is drawn in a statement of its own because C++ leaves the order of
                // argument evaluation open; two draws inside the call could swap values between
                // compilers.
                const float angle = random.Range(-halfCone, halfCone);
                run.Shoot(angle, random.Range(0.0f, 1.0f));
                break;
            }
        }
    }
    return {run.Result() == Outcome::Won, run.Shots()};
}

}  // namespace solve
