/*
 * Follows the life of a particle system through its playing, paused, stopped and alive states.
 * Tests set up a main module, attach the system to an object and advance the engine in steps of
 * 0.1 s. Emission and particles end separately, so a stopped system can still be alive.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// The count is in tenths of a second: 19 means 1.9 s.
void Seconds(TestEngine& t, int tenths) {
    for (int i = 0; i < tenths; ++i) t->Step(0.1);
}

TEST(ParticleSystem, AnEmissionThatDoesNotLoopEndsAfterItsDurationAndItsParticlesAfterTheirLifetime) {
    TestEngine t;
    ParticleSystem::MainModule main;
    main.duration = 2;
    main.loop = false;
    main.startLifetime = 1;
    auto& ps = t->CreateObject("Ribbon").AddComponent<ParticleSystem>(main);
    EXPECT_TRUE(ps.IsPlaying());
    Seconds(t, 19);
    EXPECT_TRUE(ps.IsPlaying());
    Seconds(t, 1);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_TRUE(ps.IsAlive());
    // Ten steps cover the one-second lifetime of the last particles emitted.
    Seconds(t, 10);
    EXPECT_FALSE(ps.IsAlive());
}

TEST(ParticleSystem, ALoopingEmissionPlaysOnAndAStopEndsIt) {
    TestEngine t;
    ParticleSystem::MainModule main;
    main.duration = 1;
    auto& ps = t->CreateObject("Glow").AddComponent<ParticleSystem>(main);
    Seconds(t, 25);
    EXPECT_TRUE(ps.IsPlaying());
    // 2.5 s on a one-second loop leaves 0.5 s into the third pass.
    EXPECT_NEAR(ps.PlaybackTime(), 0.5, 1e-4);
    ps.Stop();
    EXPECT_TRUE(ps.IsStopped());
    EXPECT_TRUE(ps.IsAlive());
    ps.Play();
    EXPECT_FLOAT_EQ(ps.PlaybackTime(), 0);
}

TEST(ParticleSystem, WithoutPlayOnAwakeItWaitsForPlayAndPauseHoldsItsTime) {
    TestEngine t;
    ParticleSystem::MainModule main;
    main.playOnAwake = false;
    main.duration = 3;
    auto& ps = t->CreateObject("Burst").AddComponent<ParticleSystem>(main);
    Seconds(t, 5);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();
    Seconds(t, 5);
    ps.Pause();
    EXPECT_TRUE(ps.IsPaused());
    Seconds(t, 5);
    EXPECT_NEAR(ps.PlaybackTime(), 0.5, 1e-4);
    ps.Play();
    Seconds(t, 1);
    // Play after a pause resumes at 0.5, whereas after Stop it starts again from 0.
    EXPECT_NEAR(ps.PlaybackTime(), 0.6, 1e-4);
}

}  // namespace
