/*
 * Checks where the engine's random numbers come from by comparing eight draws at a time with a
 * generator seeded directly. A seed may come from the host options, the seed verb or the device's
 * state, and in all three cases a restarted engine has to begin the same sequence again. Without a
 * seed, engines must differ.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "engine/Engine.h"
#include "support/AppHarness.h"
#include "support/TestEngine.h"

using testing_support::AppHarness;

namespace {

// Drawing advances the engine's own generator, so a second call on the same engine returns the
// next numbers, not the same ones.
std::vector<std::uint64_t> Draws(engine::Engine& engine, int n = 8) {
    std::vector<std::uint64_t> draws;
    for (int i = 0; i < n; ++i) draws.push_back(engine.Random().NextUInt64());
    return draws;
}

std::vector<std::uint64_t> DrawsOfSeed(std::uint64_t seed, int n = 8) {
    base::Random random(seed);
    std::vector<std::uint64_t> draws;
    for (int i = 0; i < n; ++i) draws.push_back(random.NextUInt64());
    return draws;
}

app::HostOptions Seeded(std::uint64_t seed) {
    auto o = AppHarness::Defaults();
    o.seed = seed;
    return o;
}

}  // namespace

TEST(RandomSeed, OneSeedDrawsAlikeInEveryRunAndAfterEveryRestart) {
    AppHarness first(Seeded(42));
    const auto draws = Draws(first.Engine());
    EXPECT_EQ(draws, DrawsOfSeed(42));
    first.Run("wait 1");
    first.Run("restart");
    EXPECT_EQ(Draws(first.Engine()), draws) << "the new engine starts the seed's draws afresh";

    AppHarness second(Seeded(42));
    // The draws come after two seconds of running, so the match also requires that the app takes
    // nothing from this generator meanwhile.
    second.Run("wait 2");
    EXPECT_EQ(Draws(second.Engine()), draws);
    AppHarness other(Seeded(43));
    EXPECT_NE(Draws(other.Engine()), draws);
}

TEST(RandomSeed, TheSeedVerbReseedsNowAndAtEveryRestart) {
    AppHarness app;
    app.Run("wait 1");
    // Moves the generator off its start, so the match below shows that the verb begins the
    // sequence anew.
    Draws(app.Engine(), 3);
    app.Run("seed 7");
    EXPECT_EQ(Draws(app.Engine()), DrawsOfSeed(7));
    app.Run("restart");
    EXPECT_EQ(Draws(app.Engine()), DrawsOfSeed(7));
    // The largest 64-bit unsigned value, 2^64 - 1, which a signed parse could not hold.
    app.Run("seed 18446744073709551615");
    EXPECT_EQ(Draws(app.Engine()), DrawsOfSeed(18446744073709551615u));
}

TEST(RandomSeed, UnseededEachEngineTakesTheSystemsEntropy) {
    AppHarness app;
    const auto before = Draws(app.Engine());
    app.Run("restart");
    EXPECT_NE(Draws(app.Engine()), before);
    AppHarness other;
    EXPECT_NE(Draws(other.Engine()), before);
}

TEST(RandomSeed, TheSeedBelongsToTheDeviceEveryEngineOnItIsMadeOn) {
    auto device = std::make_shared<engine::Device>();
    // Set before the engine is made, since the engine's first draws must already follow it.
    device->State<engine::RandomSeed>().value = 5;
    testing_support::TestEngine engine(engine::RuntimePlatform::Android, device);
    EXPECT_EQ(Draws(engine.Engine()), DrawsOfSeed(5));
    engine.Restart();
    EXPECT_EQ(Draws(engine.Engine()), DrawsOfSeed(5));
}
