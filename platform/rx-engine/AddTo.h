#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "rx/Disposable.h"

namespace rx {

// Ends the subscription when `object` is destroyed (at once if it already is).
inline Disposable AddTo(const Disposable& d, engine::SceneObject& object) {
    object.OnDestroyed([d] { d.Dispose(); });
    return d;
}
inline Disposable AddTo(const Disposable& d, engine::Component& component) {
    return AddTo(d, component.GameObject());
}
inline Disposable AddTo(const Disposable& d, CompositeDisposable& composite) {
    return d.AddTo(composite);
}

}  // namespace rx
