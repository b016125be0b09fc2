/*
 * Reparents its object on request and remembers in Start where it has to go back to.
 */
#include "ar/common/model/EscapeBehaviour.h"

#include "engine/SceneObject.h"

namespace vexo::common::model {

void EscapeBehaviour::Start() {
    _defaultParent = GameObject().Parent();
    // An empty Ref alone could not tell an object that started as a root from one whose parent has
    // since gone.
    _startedAsRoot = GameObject().Parent() == nullptr;
}

void EscapeBehaviour::Escape(engine::Transform& tf) {
    GameObject().SetParent(&tf.GameObject(), false);
}

void EscapeBehaviour::Unescape() {
    GameObject().SetParent(_startedAsRoot ? nullptr : &*_defaultParent, false);
}

}  // namespace vexo::common::model
