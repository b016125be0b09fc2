/*
 * Drives scene loading and unloading one frame at a time. Scenes are registered under a name with
 * a function that builds them, an async call returns an operation, and stepping the engine moves
 * that operation on until IsDone. Registration comes before any load, since loading an
 * unregistered name fails. LoadScene takes effect within the call, so the cases use it to set up
 * their starting scenes.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {
// Each scene gets one root named after it, such as OneRoot, which the cases look up. The lambda
// copies a pointer to a string literal, so it remains valid when the scene is built later.
void RegisterScenes(Engine& e) {
    for (const char* name : {"One", "Two", "Three"})
        e.Scenes().Register(name, [name](Scene& s) { s.CreateRoot(std::string(name) + "Root"); });
}
}  // namespace

TEST(SceneManager, HeldAsyncLoadStopsAtNinetyPercentUntilAllowed) {
    TestEngine t;
    auto& e = t.Engine();
    RegisterScenes(e);
    e.Scenes().LoadScene("One");
    auto op = e.Scenes().LoadSceneAsync("Two", LoadSceneMode::Additive);
    // Activation is held before the first step, so no frame can finish the load early.
    op->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        e.Step();
        progress.push_back(op->Progress());
    }
    // An exact comparison, so the progress has to rest at 0.9f itself while activation is held.
    EXPECT_EQ(progress.back(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(e.Scenes().GetSceneByName("Two"), nullptr);
    EXPECT_LT(progress.front(), 0.9f) << "progress is reported over several frames";
    op->SetAllowSceneActivation(true);
    // Everything but activation is finished by now, so one frame is enough.
    e.Step();
    EXPECT_TRUE(op->IsDone());
    ASSERT_NE(e.Scenes().GetSceneByName("Two"), nullptr);
    EXPECT_NE(e.Scenes().GetSceneByName("One"), nullptr) << "additive keeps the other scenes";
    EXPECT_EQ(e.Scenes().ActiveScene()->Name(), "One");
}

TEST(SceneManager, SingleLoadReplacesEveryOtherSceneButThePersistentOne) {
    TestEngine t;
    auto& e = t.Engine();
    RegisterScenes(e);
    e.Scenes().LoadScene("One");
    auto& popups = e.CreateObject("Popups");
    e.DontDestroyOnLoad(popups);
    // The Ref turns false once its object is destroyed; a raw pointer would dangle and could not
    // be tested after the load.
    Ref<SceneObject> oneRoot(e.Scenes().GetSceneByName("One")->FindRoot("OneRoot"));
    auto op = e.Scenes().LoadSceneAsync("Two");
    bool completed = false;
    op->OnCompleted().Subscribe([&](rx::Unit) { completed = true; });
    // The limit of 10 makes a load that never completes fail the test instead of hanging it.
    EXPECT_TRUE(e.StepUntil([&] { return op->IsDone(); }, 10));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(oneRoot);
    // The persistent scene still holds Popups but is not counted among the loaded scenes.
    EXPECT_EQ(e.Scenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(e.Scenes().ActiveScene()->Name(), "Two");
    EXPECT_NE(e.Scenes().PersistentScene().FindRoot("Popups"), nullptr);
}

TEST(SceneManager, AnUnknownSceneFailsWithAnErrorAndLeavesTheLoadedScenes) {
    TestEngine t;
    LogCapture log;
    auto& e = t.Engine();
    RegisterScenes(e);
    e.Scenes().LoadScene("One");
    auto op = e.Scenes().LoadSceneAsync("Nowhere");
    e.StepFrames(3);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_EQ(log.Count("Error: Scene 'Nowhere'"), 1);
    EXPECT_NE(e.Scenes().GetSceneByName("One"), nullptr);
    // A valid load after the failed one shows that the failure does not block later operations.
    auto next = e.Scenes().LoadSceneAsync("Three");
    EXPECT_TRUE(e.StepUntil([&] { return next->IsDone(); }, 10));
    EXPECT_FALSE(next->Failed());
    EXPECT_NE(e.Scenes().GetSceneByName("Three"), nullptr);
}

TEST(SceneManager, ActivationComesNoEarlierThanTheNextFrame) {
    TestEngine t;
    auto& e = t.Engine();
    RegisterScenes(e);
    auto op = e.Scenes().LoadSceneAsync("One");
    EXPECT_EQ(e.Scenes().GetSceneByName("One"), nullptr);
    e.Step();
    // One step after the request the scene is still absent, so the frame that starts the load does
    // not also activate it.
    EXPECT_EQ(e.Scenes().GetSceneByName("One"), nullptr);
    EXPECT_TRUE(e.StepUntil([&] { return op->IsDone(); }, 10));
}

TEST(SceneManager, AsyncUnloadDestroysTheScenesObjects) {
    TestEngine t;
    auto& e = t.Engine();
    RegisterScenes(e);
    e.Scenes().LoadScene("One");
    e.Scenes().LoadScene("Two", LoadSceneMode::Additive);
    Ref<SceneObject> root(e.Scenes().GetSceneByName("One")->FindRoot("OneRoot"));
    auto op = e.Scenes().UnloadSceneAsync(*e.Scenes().GetSceneByName("One"));
    EXPECT_TRUE(e.StepUntil([&] { return op->IsDone(); }, 10));
    EXPECT_FALSE(root);
    // One was active, as an additive load leaves the active scene alone, so unloading it has to
    // pass that role to Two.
    EXPECT_EQ(e.Scenes().ActiveScene()->Name(), "Two");
}
