#pragma once

#include <memory>

#include "engine/Texture2D.h"

namespace vexo::common::model {

// A model whose colours can be replaced by a texture.
class IColoringBehaviour {
public:
    virtual ~IColoringBehaviour() = default;
    virtual void ChangeTexture(std::shared_ptr<engine::Texture2D> texture) = 0;
};

}  // namespace vexo::common::model
