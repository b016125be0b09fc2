/*
 * Combines a component's own switch with its owner's state into one effective flag, and runs the
 * enable, disable and destroy hooks when that flag changes or the component ends.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"

namespace engine {

Transform& Component::GetTransform() const {
    return _owner.GetTransform();
}

const std::string& Component::Name() const {
    return _owner.Name();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    Refresh();
}

void Component::Refresh() {
    if (_destroyed) return;
    const bool effective = _enabled && _owner.ActiveInHierarchy() && !_owner._tornDown;
    if (effective == _effective) return;
    _effective = effective;
    if (effective) {
        if (!_started) Engine::Current().RequestStart(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Teardown() {
    if (_destroyed) return;
    if (_effective) {
        _effective = false;
        OnDisable();
    }
    // Set before OnDestroy, so a nested Teardown or SetEnabled inside that hook returns without
    // running hooks again.
    _destroyed = true;
    _owner.MarkReapDue();
    OnDestroy();
    Invalidate();
}

}  // namespace engine
