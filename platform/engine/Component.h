#pragma once

#include <string>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Component;

// Which per-frame hooks a kind of component has: the engine calls Update and LateUpdate only on
// components whose class (or a base between it and Component) overrides them.
struct ComponentHooks {
    bool update = true;
    bool lateUpdate = true;
};

namespace detail {
// Whether T's Update or LateUpdate is still Component's own. When the name cannot be read from
// outside (a private override), the hook counts as overridden.
template <typename T>
constexpr bool InheritsUpdate() {
    if constexpr (requires { &T::Update; })
        return std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    else
        return false;
}
template <typename T>
constexpr bool InheritsLateUpdate() {
    if constexpr (requires { &T::LateUpdate; })
        return std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    else
        return false;
}
}  // namespace detail

// A behaviour attached to a scene object. Its hooks run on the frame loop:
// Awake when it is added; OnEnable/OnDisable whenever it becomes (in)effective (enabled and its
// object active in the hierarchy); Start once, in the first frame after it first became
// effective; Update and LateUpdate each frame while effective and started; OnDestroy once.
class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& GameObject() const { return _owner; }
    Transform& GetTransform() const;
    const std::string& Name() const override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return _effective; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // What a tester looks at on this component, for the console's tree (empty: nothing).
    virtual std::string DebugState() const { return {}; }

    // The per-frame hooks of components of class T (see ComponentHooks).
    template <typename T>
    static constexpr ComponentHooks HooksOf() {
        return {!detail::InheritsUpdate<T>(), !detail::InheritsLateUpdate<T>()};
    }

protected:
    explicit Component(SceneObject& owner) : _owner(owner) {}

private:
    friend class SceneObject;
    friend class Engine;
    // Recomputes the effective state and runs OnEnable/OnDisable on a change.
    void Refresh();
    void Teardown();

    SceneObject& _owner;
    bool _enabled = true;
    bool _effective = false;
    bool _started = false;
    bool _destroyed = false;
};

}  // namespace engine
