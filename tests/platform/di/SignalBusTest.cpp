/*
 * Checks that a signal bus delivers typed signals to its listeners before Fire returns, in the
 * order they subscribed. A signal type has to be declared on the bus or one of its parents before
 * it can be fired or listened to. Buses form a chain: a child passes a signal its parent declared
 * up to that parent, so listeners on either bus share one order. Listeners append to a local list,
 * which the tests compare after firing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "di/SignalBus.h"
#include "rx/Disposable.h"

namespace signal_test {

struct ChangeSceneSignal {
    std::string sceneName;
};
struct ScenePingSignal {
    int n = 0;
};
// Must stay undeclared in every test, since the error cases depend on it.
struct NeverDeclaredSignal {};

}  // namespace signal_test

using namespace signal_test;

TEST(SignalBus, DeliversSynchronouslyInSubscriptionOrder) {
    di::SignalBus bus;
    bus.DeclareSignal<ChangeSceneSignal>();
    bus.DeclareSignal<ChangeSceneSignal>();  // harmless
    std::vector<std::string> seen;
    // The returned subscription is dropped here and the listener still hears the signal, so
    // letting go of the handle does not unsubscribe; only Dispose does.
    bus.Subscribe<ChangeSceneSignal>(
        [&](const ChangeSceneSignal& s) { seen.push_back("first " + s.sceneName); });
    // A stream listener takes its place in the same order as direct ones, hence its line lands
    // between the other two.
    bus.GetStream<ChangeSceneSignal>().Subscribe(
        [&](const ChangeSceneSignal& s) { seen.push_back("stream " + s.sceneName); });
    bus.Subscribe<ChangeSceneSignal>(
        [&](const ChangeSceneSignal& s) { seen.push_back("last " + s.sceneName); });
    bus.Fire(ChangeSceneSignal{"Show"});
    // Read straight after Fire with no pumping in between, so queued delivery would fail here.
    EXPECT_EQ(seen, (std::vector<std::string>{"first Show", "stream Show", "last Show"}));
}

TEST(SignalBus, UndeclaredSignalsThrowNamingTheTypeExceptOnTryFire) {
    di::SignalBus bus;
    try {
        bus.Fire(NeverDeclaredSignal{});
        FAIL() << "expected a signal error";
    } catch (const di::SignalError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "di: cannot fire signal signal_test::NeverDeclaredSignal: it is not declared on this bus or its "
            "parents");
    }
    EXPECT_THROW(bus.Subscribe<NeverDeclaredSignal>([](const NeverDeclaredSignal&) {}), di::SignalError);
    EXPECT_THROW(bus.GetStream<NeverDeclaredSignal>(), di::SignalError);
    // The one call that accepts an undeclared type: it reports false where Fire, Subscribe and
    // GetStream throw.
    EXPECT_FALSE(bus.TryFire(NeverDeclaredSignal{}));
    bus.DeclareSignal<ScenePingSignal>();
    int got = 0;
    bus.Subscribe<ScenePingSignal>([&](const ScenePingSignal& s) { got = s.n; });
    // With the type declared, true means that the signal was sent, and the value 3 has already
    // reached the listener.
    EXPECT_TRUE(bus.TryFire(ScenePingSignal{3}));
    EXPECT_EQ(got, 3);
}

TEST(SignalBus, ASceneBusHandsProjectSignalsToTheProjectBus) {
    auto project = std::make_shared<di::SignalBus>();
    project->DeclareSignal<ChangeSceneSignal>();
    auto scene = std::make_shared<di::SignalBus>(project);
    scene->DeclareSignal<ScenePingSignal>();

    std::vector<std::string> seen;
    project->Subscribe<ChangeSceneSignal>(
        [&](const ChangeSceneSignal& s) { seen.push_back("project " + s.sceneName); });
    // A scene presenter listening through its own bus hears the project's signal, fired anywhere.
    auto sub = scene->GetStream<ChangeSceneSignal>().Subscribe(
        [&](const ChangeSceneSignal& s) { seen.push_back("scene " + s.sceneName); });
    // The scene bus did not declare this type, so the signal goes up to the project bus. The
    // project listener subscribed first and is called first, whichever bus fires.
    scene->Fire(ChangeSceneSignal{"Read"});
    project->Fire(ChangeSceneSignal{"Home"});
    EXPECT_EQ(seen, (std::vector<std::string>{"project Read", "scene Read", "project Home", "scene Home"}));

    // Scene signals stay in the scene.
    EXPECT_TRUE(scene->IsDeclared<ChangeSceneSignal>());
    // Declarations are visible from child to parent only, so firing the ping on the project bus
    // throws.
    EXPECT_FALSE(project->IsDeclared<ScenePingSignal>());
    EXPECT_THROW(project->Fire(ScenePingSignal{}), di::SignalError);

    // A grandchild bus reaches the project too.
    di::SignalBus nested(scene);
    // Two steps below the project bus, so this lookup has to pass through the scene, which does
    // not declare the signal either.
    seen.clear();
    nested.Fire(ChangeSceneSignal{"Game"});
    EXPECT_EQ(seen, (std::vector<std::string>{"project Game", "scene Game"}));

    // Ending the scene's subscription leaves the project's listener alone.
    sub.Dispose();
    scene.reset();
    seen.clear();
    project->Fire(ChangeSceneSignal{"Cloud"});
    EXPECT_EQ(seen, (std::vector<std::string>{"project Cloud"}));
}

TEST(SignalBus, UnsubscribedListenersHearNothingEvenMidDelivery) {
    di::SignalBus bus;
    bus.DeclareSignal<ScenePingSignal>();
    std::vector<std::string> seen;
    // Declared ahead of the first listener, which captures it by reference, and filled in once the
    // second subscription exists.
    rx::Disposable second;
    auto first = bus.Subscribe<ScenePingSignal>([&](const ScenePingSignal& s) {
        seen.push_back("first " + std::to_string(s.n));
        second.Dispose();
    });
    // Subscribed after the first, so during a delivery the first listener runs earlier and can
    // cancel this one before its turn.
    second = bus.Subscribe<ScenePingSignal>([&](const ScenePingSignal&) { seen.push_back("second"); });
    bus.Fire(ScenePingSignal{1});
    first.Dispose();
    bus.Fire(ScenePingSignal{2});
    // Signal 1 reaches the first listener, which cancels the second. The first is then cancelled
    // too, so signal 2 finds nobody and one line remains.
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1"}));
}
