/*
 * Checks particle effects by running scene frames of 1/60 s and looking at the live particles. An
 * effect emits for its duration, or until Stop if it loops, and stays in the playing state until
 * its last particle has died; only then is it stopped. The tests cover that life cycle, the
 * number, place and motion of the particles, and the repeatability that comes from the scene's
 * random seed.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/node.h"
#include "tests/support/scene_fixture.h"

namespace engine {
namespace {

using ParticleSystemTest = testing_support::SceneFixture;

// The common settings: one second of emission at 30 particles a second, each living for 0.25 to
// 0.5 s. Tests change only what they are about.
ParticleSettings Puff() {
    ParticleSettings settings;
    settings.duration = 1.0f;
    settings.rate = 30.0f;
    settings.startLifetime = {0.25f, 0.5f};
    return settings;
}

TEST_F(ParticleSystemTest, StopsByItselfOnceItsLastParticleDiedAfterItsDuration) {
    ParticleSystem& effect = scene.CreateNode("puff").AddBehaviour<ParticleSystem>(Puff());
    EXPECT_TRUE(effect.IsPlaying());  // plays from creation, before its first frame

    Frames(59);  // just short of 1 s
    EXPECT_TRUE(effect.IsEmitting());
    // 59 and 61 frames lie on either side of 1 s, so rounding at exactly 60 frames cannot change
    // the result.
    Frames(2);
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_TRUE(effect.IsPlaying()) << "particles emitted near the end still live";
    EXPECT_FALSE(effect.Particles().empty());

    const int frames = FramesUntil([&] { return effect.IsStopped(); });
    EXPECT_LE(frames, 31);  // the longest lifetime is 0.5 s
    EXPECT_TRUE(effect.Particles().empty());
    // Another second without a change shows that the effect does not start again by itself.
    Frames(60);
    EXPECT_TRUE(effect.IsStopped());
}

TEST_F(ParticleSystemTest, EmitsItsRateAndBurstFromTheNodeAndMovesParticlesUnderGravity) {
    Node& node = scene.CreateNode("sparks");
    node.SetLocalPosition({1.0f, 2.0f, 3.0f});
    ParticleSettings settings = Puff();
    // 60 a second is one particle per frame, so the first frame holds 20 from the burst and 1 from
    // the rate.
    settings.rate = 60.0f;
    settings.burst = 20;
    // Particles that live for 10 s outlast the test, so the counts are of emission alone. Without
    // a starting speed all motion comes from gravity.
    settings.startLifetime = {10.0f, 10.0f};
    settings.startSpeed = {0.0f, 0.0f};
    settings.gravity = {0.0f, -10.0f, 0.0f};
    ParticleSystem& effect = node.AddBehaviour<ParticleSystem>(settings);

    Frames(1);
    ASSERT_EQ(effect.Particles().size(), 21u);  // the burst and one frame's worth
    // The first particle is still exactly at the node: it does not move in the frame that emits
    // it.
    EXPECT_EQ(effect.Particles().front().position, glm::vec3(1.0f, 2.0f, 3.0f));
    Frames(29);
    EXPECT_NEAR(static_cast<float>(effect.Particles().size()), 50.0f, 1.0f);
    // 29 frames of falling from rest under 10 units/s²: v = g t, stepped once a frame.
    const Particle& first = effect.Particles().front();
    EXPECT_NEAR(first.velocity.y, -10.0f * 29.0f / 60.0f, 1e-3f);
    // In 29 frames the fall is roughly 10 * 0.483² / 2 = 1.17 units, so the particle must be more
    // than 1 unit below its start.
    EXPECT_LT(first.position.y, 2.0f - 1.0f);
    EXPECT_FLOAT_EQ(first.position.x, 1.0f);
}

TEST_F(ParticleSystemTest, DirectionsStayInsideTheSpreadAboutTheNodesUp) {
    ParticleSettings settings = Puff();
    settings.burst = 200;
    // No steady emission, so the 200 particles counted all come from the burst.
    settings.rate = 0.0f;
    settings.spread = 30.0f;
    settings.startSpeed = {1.0f, 1.0f};
    ParticleSystem& effect = scene.CreateNode("fountain").AddBehaviour<ParticleSystem>(settings);
    Frames(1);
    ASSERT_EQ(effect.Particles().size(), 200u);
    for (const Particle& particle : effect.Particles()) {
        EXPECT_NEAR(glm::length(particle.velocity), 1.0f, 1e-4f);
        // At speed 1 the y of the velocity is the cosine of its angle to up, as the node is not
        // turned. Within 30 degrees that is at least 0.866.
        EXPECT_GE(particle.velocity.y, std::cos(glm::radians(30.0f)) - 1e-4f);
    }
}

TEST_F(ParticleSystemTest, LoopingEmitsUntilStoppedAndStopCanClear) {
    ParticleSettings settings = Puff();
    settings.loop = true;
    settings.burst = 5;
    ParticleSystem& effect = scene.CreateNode("smoke").AddBehaviour<ParticleSystem>(settings);
    // 300 frames are five times the duration, long after an effect that does not loop would have
    // stopped emitting.
    Frames(300);
    EXPECT_TRUE(effect.IsEmitting());
    // A plain Stop ends only the emission, and the live particles play out. With true, as below,
    // they are removed and the effect is stopped at once.
    effect.Stop();
    EXPECT_TRUE(effect.IsPlaying());
    FramesUntil([&] { return effect.IsStopped(); });

    effect.Play();
    Frames(10);
    effect.Stop(true);
    EXPECT_TRUE(effect.IsStopped());
    EXPECT_TRUE(effect.Particles().empty());
}

TEST_F(ParticleSystemTest, WithoutPlayOnStartItWaitsForPlay) {
    ParticleSettings settings = Puff();
    settings.playOnStart = false;
    settings.burst = 3;
    ParticleSystem& effect = scene.CreateNode("idle").AddBehaviour<ParticleSystem>(settings);
    Frames(10);
    EXPECT_TRUE(effect.IsStopped());
    effect.Play();
    Frames(1);
    EXPECT_TRUE(effect.IsEmitting());
    // At 30 a second one frame is worth only half a particle, so just the burst of 3 is there.
    EXPECT_EQ(effect.Particles().size(), 3u);
}

TEST(ParticleSystemSeed, TheSameSeedGivesTheSameParticles) {
    // Each run builds its own scene, so no random state carries over and the seed is the only
    // difference between runs.
    const auto run = [](std::uint64_t seed) {
        Scene scene;
        scene.random().Seed(seed);
        ParticleSystem& effect = scene.CreateNode("puff").AddBehaviour<ParticleSystem>(Puff());
        for (int i = 1; i <= 20; ++i) {
            scene.RunFrame(1.0f / 60.0f, i / 60.0);
        }
        // 20 frames at 30 a second emit about 10 particles. Each lives for at least 15 frames, so
        // the newest is still there to be read.
        return effect.Particles().back().velocity;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace engine
