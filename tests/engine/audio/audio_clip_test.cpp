#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <atomic>

namespace engine {
namespace {

TEST(AudioClip, ASynthesisedClipIsTimedBeforeItsSamplesAreMade) {
    for (const Synthesis when : {Synthesis::ON_FIRST_USE, Synthesis::IN_BACKGROUND}) {
        SCOPED_TRACE(when == Synthesis::ON_FIRST_USE ? "on first use" : "in the background");
        std::atomic<int> made{0};
        const AudioClip clip(
            "beep", 300, 100,
            [&made] {
                ++made;
                return std::vector<float>(500, 0.5f);  // too long: cut to the stated length
            },
            when);
        EXPECT_DOUBLE_EQ(clip.Duration(), 3.0);
        if (when == Synthesis::ON_FIRST_USE) {
            EXPECT_EQ(made, 0) << "nothing is made before it is asked for";
        }
        ASSERT_EQ(clip.Samples().size(), 300u);
        EXPECT_FLOAT_EQ(clip.Samples().back(), 0.5f);
        EXPECT_EQ(made, 1) << "made once, however often asked";
    }
}

TEST(AudioClip, ShortSynthesisIsPaddedWithSilence) {
    const AudioClip clip(
        "blip", 4, 10,
        [] {
            return std::vector<float>{1.0f, 1.0f};
        },
        Synthesis::ON_FIRST_USE);
    EXPECT_EQ(clip.Samples(), (std::vector<float>{1.0f, 1.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
