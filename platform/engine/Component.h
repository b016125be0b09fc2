#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

class SceneObject;
class Transform;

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
