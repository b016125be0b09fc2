/*
 * Hands one shared texture to each listed material, passing over null entries.
 */
#include "ar/common/model/ColoringBehaviour.h"

namespace vexo::common::model {

void ColoringBehaviour::ChangeTexture(std::shared_ptr<engine::Texture2D> texture) {
    for (const auto& m : materials)
        if (m) m->SetMainTexture(texture);
}

}  // namespace vexo::common::model
