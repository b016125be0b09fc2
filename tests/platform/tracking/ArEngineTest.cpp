#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "support/TestEngine.h"
#include "tracking/ArCamera.h"
#include "tracking/ArEngine.h"

using testing_support::TestEngine;
using tracking::ArCamera;
using tracking::ArEngine;

// The start scene initialises the AR engine once per run; the AR scenes hear of it through the
// initialised and started handlers, also when they register late, and again on every visit: the
// scene's AR camera brings the moments, its destruction makes the engine forget them.
TEST(ArEngine, ReportsItsMomentsOncePerCameraAndAtOnceToLateHandlers) {
    TestEngine engine;
    auto& ar = ArEngine::Current();
    std::vector<std::string> heard;
    const auto initialized = ar.RegisterInitializedHandler([&] { heard.push_back("initialized"); });
    ar.RegisterStartedHandler([&] { heard.push_back("started"); });

    auto* cameraObject = &engine->CreateObject("ARCamera");
    cameraObject->AddComponent<ArCamera>();
    EXPECT_TRUE(heard.empty()) << "nothing before the engine is initialised";
    ar.Initialize();
    ar.Initialize();
    EXPECT_TRUE(ar.IsInitialized());
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "started"}));

    heard.clear();
    ar.RegisterStartedHandler([&] { heard.push_back("late"); });
    EXPECT_EQ(heard, std::vector<std::string>{"late"}) << "called during the registration";

    // Off and on again within the scene: the moments have happened.
    cameraObject->GetComponent<ArCamera>()->SetEnabled(false);
    cameraObject->GetComponent<ArCamera>()->SetEnabled(true);
    EXPECT_EQ(heard, std::vector<std::string>{"late"});

    // The next AR scene's camera brings both moments again; an unregistered handler hears nothing.
    engine->Destroy(*cameraObject);
    engine.Step();
    EXPECT_FALSE(ar.HasStarted());
    EXPECT_FALSE(ar.HasCamera());
    ar.UnregisterHandler(initialized);
    heard.clear();
    auto& next = engine->CreateObject("ARCamera");
    auto& nextCamera = next.AddComponent<ArCamera>();
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "late"}));
    EXPECT_EQ(ar.Camera(), &nextCamera);

    engine.Restart();
    EXPECT_FALSE(ArEngine::Current().IsInitialized()) << "each run starts without it";
}

// A scene whose AR camera starts switched off hears the moments when it is first switched on.
TEST(ArEngine, ACameraThatStartsOffBringsTheMomentsWhenSwitchedOn) {
    TestEngine engine;
    auto& ar = ArEngine::Current();
    ar.Initialize();
    std::vector<std::string> heard;
    ar.RegisterInitializedHandler([&] { heard.push_back("initialized"); });
    auto& object = engine->CreateObject("ARCamera");
    object.SetActive(false);
    auto& camera = object.AddComponent<ArCamera>();
    std::vector<std::string> events;
    camera.OnEnabled().Subscribe([&](rx::Unit) { events.push_back("enabled"); });
    camera.OnDisabled().Subscribe([&](rx::Unit) { events.push_back("disabled"); });
    camera.OnDestroyed().Subscribe([&](rx::Unit) { events.push_back("destroyed"); });
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(ar.SetFocusMode(tracking::FocusMode::ContinuousAuto)) << "no camera to focus yet";

    object.SetActive(true);
    EXPECT_EQ(heard, std::vector<std::string>{"initialized"});
    EXPECT_TRUE(ar.SetFocusMode(tracking::FocusMode::ContinuousAuto));
    camera.SetEnabled(false);
    engine->Destroy(object);
    engine.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"enabled", "disabled", "destroyed"}));
}

// The pause handlers hear the app's pauses and resumes; the camera comes back from a pause in
// the phone's default focus.
TEST(ArEngine, PauseHandlersHearPausesAndTheFocusFallsBack) {
    TestEngine engine;
    auto& ar = ArEngine::Current();
    ar.Initialize();
    engine->CreateObject("ARCamera").AddComponent<ArCamera>();
    std::vector<bool> heard;
    ar.RegisterPauseHandler([&](bool paused) { heard.push_back(paused); });
    ASSERT_TRUE(ar.SetFocusMode(tracking::FocusMode::ContinuousAuto));

    engine->QueuePause(true);
    engine.Step();
    engine->QueuePause(false);
    engine.Step();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(ar.GetFocusMode(), tracking::FocusMode::Fixed);
}
