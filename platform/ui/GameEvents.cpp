/*
 * Keeps the listeners in a per-engine registry and calls them in turn for a message. Both
 * AddListener forms build an entry and leave the id to Add. Entries are shared pointers, so the
 * snapshot Send walks and the registry see the same removed flag.
 */
#include "ui/GameEvents.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace ui {

GameEvents::Registry& GameEvents::Current() {
    return engine::Engine::Current().Static<Registry>();
}

GameEvents::ListenerId GameEvents::Add(std::shared_ptr<Entry> entry) {
    Registry& registry = Current();
    entry->id = registry.nextId++;
    registry.entries.push_back(entry);
    return entry->id;
}

GameEvents::ListenerId GameEvents::AddListener(Listener listener) {
    auto entry = std::make_shared<Entry>();
    entry->listener = std::move(listener);
    return Add(entry);
}

GameEvents::ListenerId GameEvents::AddListener(engine::Component& owner, Listener listener) {
    auto entry = std::make_shared<Entry>();
    entry->listener = std::move(listener);
    entry->bound = true;
    entry->owner = owner;
    const ListenerId id = Add(entry);
    engine::Engine* engine = &engine::Engine::Current();
    // The engine is compared because ids start at 1 in each registry: under another engine the
    // same id could belong to a different listener.
    owner.GameObject().OnDestroyed([id, engine] {
        if (engine::Engine::TryCurrent() == engine) RemoveListener(id);
    });
    return id;
}

void GameEvents::RemoveListener(ListenerId id) {
    auto& entries = Current().entries;
    // Flagged before the erase, since a Send under way holds its own copy of the list and would
    // still call the entry.
    for (auto& e : entries)
        if (e->id == id) e->removed = true;
    std::erase_if(entries, [id](const auto& e) { return e->id == id; });
}

void GameEvents::Send(const GameEventMessage& message) {
    const auto snapshot = Current().entries;
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        if (entry->bound) {
            const engine::Component* owner = entry->owner.Get();
            if (!owner || !owner->IsActiveAndEnabled()) continue;
        }
        entry->listener(message);
    }
}

std::size_t GameEvents::ListenerCount() {
    return Current().entries.size();
}

}  // namespace ui
