#pragma once

#include "ar/common/model/IEscapeBehaviour.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace vexo::common::model {

// Moves its object under another transform and back under the parent it had when it started,
// keeping the local pose each time.
class EscapeBehaviour : public engine::Component, public IEscapeBehaviour {
public:
    explicit EscapeBehaviour(engine::SceneObject& owner) : Component(owner) {}

    void Start() override;
    void Escape(engine::Transform& tf) override;
    // Back under the parent it started under (a root when it started as one); a parent that is
    // gone raises engine::GoneReferenceError.
    void Unescape() override;

private:
    engine::Ref<engine::SceneObject> _defaultParent;
    bool _startedAsRoot = false;
};

}  // namespace vexo::common::model
