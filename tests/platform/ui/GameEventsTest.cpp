/*
 * Sends named game events and checks who hears them, in what order and for how long. Listeners are
 * registered through static calls, either free or tied to a component, and each message reaches
 * them in order of registration. The list belongs to the running engine, so a restart empties it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestEngine.h"
#include "ui/GameEvents.h"

using namespace ui;

namespace {

// A component without behaviour of its own, there to give a listener an owner that can be disabled
// or destroyed.
class Owner : public engine::Component {
public:
    explicit Owner(engine::SceneObject& o) : Component(o) {}
};

}  // namespace

TEST(GameEvents, EveryListenerReceivesEveryMessageWithItsSourceInOrder) {
    testing_support::TestEngine t;
    auto& wheel = t->CreateObject("Wheel");
    std::vector<std::string> log;
    // Declared before the first listener, which captures it by reference, and filled when the
    // second is registered.
    GameEvents::ListenerId second = 0;
    const auto first = GameEvents::AddListener([&](const GameEventMessage& m) {
        log.push_back("1 " + m.eventName + " from " + (m.source ? m.source->Name() : "nobody"));
        // Runs again on the next message with an id that is already gone, which must do no harm.
        // The third listener must still be reached after the removal.
        GameEvents::RemoveListener(second);  // during delivery: the second one misses it
    });
    second = GameEvents::AddListener([&](const GameEventMessage& m) { log.push_back("2 " + m.eventName); });
    GameEvents::AddListener([&](const GameEventMessage& m) { log.push_back("3 " + m.eventName); });

    GameEventMessage::SendEvent("Spin", &wheel);
    // Sent without a source, so the message holds a null pointer and the first listener writes
    // nobody.
    GameEventMessage::SendEvent("Stop");
    GameEvents::RemoveListener(first);
    GameEventMessage::SendEvent("Again", &wheel);
    EXPECT_EQ(log, (std::vector<std::string>{"1 Spin from Wheel", "3 Spin", "1 Stop from nobody", "3 Stop",
                                             "3 Again"}));
}

TEST(GameEvents, AListenerOfAComponentHearsWhileItIsEnabledAndEndsWithItsObject) {
    testing_support::TestEngine t;
    auto& o = t->CreateObject("Quiz");
    auto& owner = o.AddComponent<Owner>();
    int heard = 0;
    GameEvents::AddListener(owner, [&](const GameEventMessage&) { ++heard; });
    GameEventMessage::SendEvent("A");
    // Disabling the component mutes the listener; so does deactivating its object further down. Of
    // the four messages A and D are heard, B and C are not.
    owner.SetEnabled(false);
    GameEventMessage::SendEvent("B");
    owner.SetEnabled(true);
    o.SetActive(false);
    GameEventMessage::SendEvent("C");
    o.SetActive(true);
    GameEventMessage::SendEvent("D");
    EXPECT_EQ(heard, 2);
    // Muting did not unregister it: the same single listener is still there.
    EXPECT_EQ(GameEvents::ListenerCount(), 1u);
    t->Destroy(o);
    // The object goes away with the frame, and its listener with it.
    t.Step();
    EXPECT_EQ(GameEvents::ListenerCount(), 0u);
}

TEST(GameEvents, EachEngineStartsWithoutListeners) {
    testing_support::TestEngine t;
    GameEvents::AddListener([](const GameEventMessage&) {});
    EXPECT_EQ(GameEvents::ListenerCount(), 1u);
    t.Restart();
    EXPECT_EQ(GameEvents::ListenerCount(), 0u);
}
