#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

// The live components of one kind in the current engine, in the order they were made, for the
// systems that go through all of them (cameras, renderers, colliders). A component adds itself
// when it is made; destroyed ones drop out.
template <typename T>
class ComponentRegistry {
public:
    static ComponentRegistry& Current() { return Engine::Current().Static<ComponentRegistry<T>>(); }
    static ComponentRegistry& Of(Engine& engine) { return engine.Static<ComponentRegistry<T>>(); }

    void Add(T& component) { _items.emplace_back(component); }
    // Every live one, enabled or not, in making order.
    std::vector<T*> All() {
        std::erase_if(_items, [](const Ref<T>& r) { return !r; });
        std::vector<T*> out;
        out.reserve(_items.size());
        for (const auto& r : _items) out.push_back(r.Get());
        return out;
    }

private:
    std::vector<Ref<T>> _items;
};

}  // namespace engine
