#pragma once

#include <memory>

#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace vexo::extension {

// Conversions on textures.
class TextureExtension {
public:
    // A new sprite covering the whole texture (rectangle from (0, 0), the texture's width and
    // height), pivoted at its centre, 100 pixels per unit. It holds the texture; the caller
    // destroys both when done. Throws std::invalid_argument for a null or empty texture.
    static std::shared_ptr<engine::Sprite> ToSprite(const std::shared_ptr<engine::Texture2D>& texture);
};

}  // namespace vexo::extension
