/*
 * Wraps a whole texture in a sprite.
 */
#include "media/extension/TextureExtension.h"

namespace vexo::extension {

std::shared_ptr<engine::Sprite> TextureExtension::ToSprite(
    const std::shared_ptr<engine::Texture2D>& texture) {
    // A null texture gives a 0 × 0 rectangle instead of being dereferenced here; refusing it is
    // left to Sprite::Create.
    const engine::Rect whole{0, 0, texture ? static_cast<float>(texture->Width()) : 0.0f,
                             texture ? static_cast<float>(texture->Height()) : 0.0f};
    return engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, 100.0f);
}

}  // namespace vexo::extension
