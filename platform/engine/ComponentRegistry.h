#pragma once

#include <cstddef>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

// The live components of one kind in the current engine, in the order they were made, for the
// systems that go through all of them (cameras, renderers, colliders). A component adds itself
// when it is made; destroyed ones drop out when the list is read, and when it has doubled since
// it was last cleared, so scenes that come and go without anything reading it leave it bounded.
template <typename T>
class ComponentRegistry {
public:
    static ComponentRegistry& Current() { return Engine::Current().Static<ComponentRegistry<T>>(); }
    static ComponentRegistry& Of(Engine& engine) { return engine.Static<ComponentRegistry<T>>(); }

    void Add(T& component) {
        if (_items.size() >= 2 * _liveAtPrune + kSlack) Prune();
        _items.emplace_back(component);
    }
    // Every live one, enabled or not, in making order.
    std::vector<T*> All() {
        Prune();
        std::vector<T*> out;
        out.reserve(_items.size());
        for (const auto& r : _items) out.push_back(r.Get());
        return out;
    }
    // The entries held, gone ones not yet dropped included.
    std::size_t Size() const { return _items.size(); }

private:
    static constexpr std::size_t kSlack = 64;

    void Prune() {
        std::erase_if(_items, [](const Ref<T>& r) { return !r; });
        _liveAtPrune = _items.size();
    }

    std::vector<Ref<T>> _items;
    std::size_t _liveAtPrune = 0;
};

}  // namespace engine
