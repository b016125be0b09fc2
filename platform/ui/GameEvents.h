#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "ui/GameEventMessage.h"

namespace engine {
class Component;
}

namespace ui {

// The game-event listeners of the current engine. Every enabled listener receives every
// message, synchronously, in registration order; listeners added during a delivery wait for the
// next message, and removing one during a delivery (itself included) is safe.
class GameEvents {
public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(const GameEventMessage&)>;

    static ListenerId AddListener(Listener listener);
    // Receives messages only while `owner` is active and enabled; removed with its object.
    static ListenerId AddListener(engine::Component& owner, Listener listener);
    static void RemoveListener(ListenerId id);
    static void Send(const GameEventMessage& message);
    static std::size_t ListenerCount();

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool bound = false;
        engine::Ref<engine::Component> owner;
        bool removed = false;
    };
    struct Registry {
        ListenerId nextId = 1;
        std::vector<std::shared_ptr<Entry>> entries;
    };
    static Registry& Current();
    static ListenerId Add(std::shared_ptr<Entry> entry);
};

}  // namespace ui
