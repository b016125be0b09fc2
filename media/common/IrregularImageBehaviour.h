#pragma once

#include "engine/Component.h"

namespace vexo::common {

// Makes the UI image on its object ignore taps on its nearly transparent pixels, so that an
// irregularly shaped button reacts only on its visible shape.
class IrregularImageBehaviour : public engine::Component {
public:
    static constexpr float AlphaThreshold = 0.1f;

    explicit IrregularImageBehaviour(engine::SceneObject& owner) : Component(owner) {}

    // Sets the image's alpha hit-test threshold to AlphaThreshold.
    void Start() override;
};

}  // namespace vexo::common
