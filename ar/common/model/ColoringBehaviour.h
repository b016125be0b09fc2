#pragma once

#include <memory>
#include <vector>

#include "ar/common/model/IColoringBehaviour.h"
#include "engine/Component.h"
#include "engine/Material.h"

namespace vexo::common::model {

// Puts a texture on the listed materials themselves, so every renderer that shares one changes.
class ColoringBehaviour : public engine::Component, public IColoringBehaviour {
public:
    explicit ColoringBehaviour(engine::SceneObject& owner) : Component(owner) {}

    void ChangeTexture(std::shared_ptr<engine::Texture2D> texture) override;

    std::vector<std::shared_ptr<engine::Material>> materials;
};

}  // namespace vexo::common::model
