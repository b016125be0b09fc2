#include "engine/Prefab.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace engine {

SceneObject& Prefab::Instantiate(SceneObject* parent, bool worldPositionStays) const {
    if (!_builder) throw std::logic_error("instantiating an empty template");
    SceneObject& root = parent ? parent->CreateChild(_name) : Engine::Current().CreateObject(_name);
    (void)worldPositionStays;  // a fresh root has the identity pose, so both placements agree
    _builder(root);
    return root;
}

PrefabRegistry& PrefabRegistry::Current() { return Engine::Current().Static<PrefabRegistry>(); }

}  // namespace engine
