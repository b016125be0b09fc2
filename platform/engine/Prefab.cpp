/*
 * Builds live objects from a named template: the root is created first, under the parent or
 * through the current engine, and the builder then fills it.
 */
#include "engine/Prefab.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace engine {

SceneObject& Prefab::Instantiate(SceneObject* parent) const {
    // Checked before the root is created, so an empty template leaves no stray object behind.
    if (!_builder) throw std::logic_error("instantiating an empty template");
    SceneObject& root = parent ? parent->CreateChild(_name) : Engine::Current().CreateObject(_name);
    _builder(root);
    return root;
}

PrefabRegistry& PrefabRegistry::Current() {
    return Engine::Current().Static<PrefabRegistry>();
}

}  // namespace engine
