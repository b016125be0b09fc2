/*
 * Adds each collider, on construction, to the current engine's registry of colliders.
 */
#include "engine/Collider.h"

#include "engine/ComponentRegistry.h"

namespace engine {

Collider::Collider(SceneObject& owner) : Component(owner) {
    ComponentRegistry<Collider>::Current().Add(*this);
}

}  // namespace engine
