// The combo of merges that follow each other quickly, and the pitch its chimes climb to.
#include "game/effects/merge_combo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/audio/sound_bank.h"

namespace game {
namespace {

TEST(MergeCombo, CountsTheMergesOfAChainAndStartsAgainWhenOneComesLate) {
    MergeCombo combo;
    EXPECT_EQ(combo.Count(), 0);
    struct Merge {
        bool continues;
        int count;
        int step;
    };
    const std::vector<Merge> merges{{false, 1, 0}, {true, 2, 1}, {true, 3, 2}, {true, 4, 3},
                                    {false, 1, 0}, {true, 2, 1}, {false, 1, 0}};
    for (std::size_t i = 0; i < merges.size(); ++i) {
        SCOPED_TRACE(i);
        combo.Merge(merges[i].continues);
        EXPECT_EQ(combo.Count(), merges[i].count);
        EXPECT_EQ(combo.Step(), merges[i].step);
    }
}

// The heard note: the chime the sequence plays (step modulo the sounds), at the chain's pitch.
double HeardNote(int step, int sounds) {
    return ComposeNote(step % sounds) + 12.0 * std::log2(ChainPitch(step, sounds));
}

TEST(MergeCombo, AChainLongerThanTheChimesClimbsOnUpTheScaleToATopAndStaysThere) {
    for (int sounds : {1, 3, 7, 21}) {
        SCOPED_TRACE(sounds);
        for (int step = 0; step < sounds; ++step) {
            EXPECT_EQ(ChainPitch(step, sounds), 1.0f) << "the sequence's own chimes, as made";
        }
        const double top = ComposeNote(sounds - 1) + 12.0;  // an octave over the last chime
        double last = HeardNote(0, sounds);
        for (int step = 1; step < 60; ++step) {
            SCOPED_TRACE(step);
            const double note = HeardNote(step, sounds);
            if (ComposeNote(step) < top) {
                EXPECT_NEAR(note, ComposeNote(step), 1e-3) << "the scale goes on";
                EXPECT_GT(note, last);
            } else {
                EXPECT_NEAR(note, top, 1e-3) << "and stays at the top, never falling back";
            }
            last = note;
        }
        EXPECT_NEAR(last, top, 1e-3);
    }
    EXPECT_LT(ChainPitch(50, 7), 4.0f) << "the shipped seven chimes stay within two octaves";
}

}  // namespace
}  // namespace game
