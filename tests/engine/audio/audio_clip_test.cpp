/*
 * Checks how a clip turns float levels into 16-bit samples, and when a synthesised clip does that
 * work. Given no worker, a clip calls its function when the samples are first asked for; given a
 * OneWorker, the function runs on that worker's thread and Samples waits for the result. The
 * stated length decides the duration and the sample count, whatever the function returns.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/one_worker.h"

namespace engine {
namespace {

TEST(AudioClip, ASynthesisedClipIsTimedBeforeItsSamplesAreMade) {
    // Declared outside the loop, so it outlives the clip that is given it.
    OneWorker worker;
    for (OneWorker* const when : {static_cast<OneWorker*>(nullptr), &worker}) {
        SCOPED_TRACE(when == nullptr ? "on first use" : "in the background");
        std::atomic<int> made{0};
        // 300 samples at 100 a second make the 3 s expected below, known without calling the
        // function.
        const AudioClip clip(
            "beep", 300, 100,
            [&made] {
                ++made;
                return std::vector<float>(500, 0.5f);  // too long: cut to the stated length
            },
            when);
        EXPECT_DOUBLE_EQ(clip.Duration(), 3.0);
        // With a worker the function may already have run by now, so the count is certain only
        // without one.
        if (when == nullptr) {
            EXPECT_EQ(made, 0) << "nothing is made before it is asked for";
        }
        ASSERT_EQ(clip.Samples().size(), 300u);
        EXPECT_NEAR(AudioClip::Level(clip.Samples().back()), 0.5f, 0.5f / AudioClip::FULL_SCALE);
        EXPECT_EQ(made, 1) << "made once, however often asked";
    }
}

TEST(AudioClip, BackgroundClipsAreMadeOneAfterAnotherOnOneWorkerInTheOrderMade) {
    // The first function blocks on the gate until all four clips are queued. With more than one
    // worker the later ones could overtake it, and the recorded order or thread would differ.
    OneWorker worker;
    std::promise<void> open;
    const std::shared_future<void> gate = open.get_future().share();
    std::mutex mutex;
    std::vector<std::pair<int, std::thread::id>> made;
    std::vector<AudioClip> clips;
    for (int i = 0; i < 4; ++i) {
        clips.emplace_back(
            "clip" + std::to_string(i), 10, 100,
            [&, i] {
                if (i == 0) {
                    gate.wait();  // the others may not start before this one is let go
                }
                const std::lock_guard<std::mutex> lock(mutex);
                made.emplace_back(i, std::this_thread::get_id());
                return std::vector<float>(10, 0.1f * static_cast<float>(i));
            },
            &worker);
    }
    // Must come before the first Samples call, which would otherwise wait for ever on a function
    // held at the gate.
    open.set_value();
    for (const AudioClip& clip : clips) {
        clip.Samples();
    }
    ASSERT_EQ(made.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(made[static_cast<std::size_t>(i)].first, i);
        EXPECT_EQ(made[static_cast<std::size_t>(i)].second, made[0].second) << "clip " << i;
    }
    EXPECT_NE(made[0].second, std::this_thread::get_id()) << "made in the background";
}

TEST(AudioClip, ShortSynthesisIsPaddedWithSilence) {
    // Two of the four stated samples are supplied; the missing two become zeros.
    const AudioClip clip(
        "blip", 4, 10,
        [] {
            return std::vector<float>{1.0f, 1.0f};
        },
        nullptr);
    EXPECT_EQ(clip.Samples(), (std::vector<AudioClip::Sample>{32767, 32767, 0, 0}));
}

TEST(AudioClip, SixteenBitSamplesKeepEveryLevelToHalfAStepAndClipBeyondFull) {
    std::vector<float> levels;
    for (int i = -1000; i <= 1000; ++i) {
        levels.push_back(static_cast<float>(std::sin(i * 0.0123)) * (i / 1000.0f));
    }
    const AudioClip clip("sweep", levels, 1000);
    ASSERT_EQ(clip.Samples().size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ASSERT_NEAR(AudioClip::Level(clip.Samples()[i]), levels[i], 0.5f / AudioClip::FULL_SCALE)
            << i;
    }
    // The range is symmetric: -2 and -1 both become -32767, and -32768 is not used.
    const AudioClip loud("loud", {1.5f, -2.0f, 1.0f, -1.0f}, 1000);
    EXPECT_EQ(loud.Samples(), (std::vector<AudioClip::Sample>{32767, -32767, 32767, -32767}));
}

}  // namespace
}  // namespace engine
