#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"
#include "tracking/ArEngine.h"

using testing_support::TestEngine;
using tracking::ArEngine;

// The start scene initialises the AR engine once per run; the AR scenes hear of it through the
// initialised and started handlers, also when they register late, and again on every visit.
TEST(ArEngine, ReportsItsMomentsOncePerCameraAndAtOnceToLateHandlers) {
    TestEngine engine;
    auto& ar = ArEngine::Current();
    std::vector<std::string> heard;
    const auto initialized = ar.RegisterInitializedHandler([&] { heard.push_back("initialized"); });
    ar.RegisterStartedHandler([&] { heard.push_back("started"); });

    ar.CameraCreated();
    EXPECT_TRUE(heard.empty()) << "nothing before the engine is initialised";
    ar.Initialize();
    ar.Initialize();
    EXPECT_TRUE(ar.IsInitialized());
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "started"}));

    heard.clear();
    ar.RegisterStartedHandler([&] { heard.push_back("late"); });
    EXPECT_EQ(heard, std::vector<std::string>{"late"}) << "called during the registration";

    // The next AR scene's camera brings both moments again; an unregistered handler hears nothing.
    ar.CameraDestroyed();
    EXPECT_FALSE(ar.HasStarted());
    ar.UnregisterHandler(initialized);
    heard.clear();
    ar.CameraCreated();
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "late"}));

    engine.Restart();
    EXPECT_FALSE(ArEngine::Current().IsInitialized()) << "each run starts without it";
}
