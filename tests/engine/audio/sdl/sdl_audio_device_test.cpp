#include "engine/audio/sdl/sdl_audio_device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace engine {
namespace {

TEST(SdlAudioDeviceTest, VoicesAreMixedIntoTheOutputAndEndWhenPlayed) {
    const TemporaryFolder folder;
    const std::filesystem::path out = folder.Path() / "output.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);  // ms between blocks: the test need not wait in real time
    std::string error;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(error);
    if (!device) {
        GTEST_SKIP() << "SDL's disk audio driver does not open: " << error;
    }
    auto clip = std::make_shared<AudioClip>("tone", std::vector<float>(4410, 0.5f), 44100);
    const auto voice = device->Play(clip, {0.8f, 1.0f, false}, 0.0);
    // The clip lasts 0.1 s of output; the disk driver writes blocks as fast as it may.
    for (int i = 0; i < 500 && device->Position(voice).has_value(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(device->Position(voice).has_value()) << "the voice never finished";
    device.reset();

    std::ifstream file(out, std::ios::binary);
    std::vector<float> samples;
    float sample = 0.0f;
    while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    const auto loud = std::count_if(samples.begin(), samples.end(),
                                    [](float s) { return std::abs(s - 0.4f) < 1e-4f; });
    // 4410 frames of 0.5 at volume 0.8, on each of two channels.
    EXPECT_NEAR(static_cast<double>(loud), 2 * 4410.0, 4.0);
}

}  // namespace
}  // namespace engine
