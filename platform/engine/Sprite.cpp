/*
 * Checks a sprite's numbers once, at construction, so that the getters can rely on them. The
 * checks run in order and the first failure throws. DestroyAsset ends a sprite by releasing its
 * texture, while holders of the sprite keep the object itself.
 */
#include "engine/Sprite.h"

#include <stdexcept>

#include <fmt/format.h>

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, engine::Rect rect, glm::vec2 pivot, float pixelsPerUnit,
               glm::vec4 border)
    : _texture(std::move(texture)),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit),
      _border(border) {
    // Reads _texture because the parameter was moved from above and is null by now.
    if (!_texture || !_texture->IsAlive()) throw std::invalid_argument("a sprite needs a texture");
    // On a 64x64 texture, x 32 with width 32 reaches 64 and fits; x 33 reaches 65 and throws.
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                        rect.x + rect.width <= static_cast<float>(_texture->Width()) &&
                        rect.y + rect.height <= static_cast<float>(_texture->Height());
    if (!inside)
        throw std::invalid_argument(
            fmt::format("could not create a sprite ({}, {}, {}, {}) from a {}x{} texture", rect.x, rect.y,
                        rect.width, rect.height, _texture->Width(), _texture->Height()));
    // Written as a negation so that NaN is refused too. Zero would make BoundsSize divide by zero.
    if (!(pixelsPerUnit > 0)) throw std::invalid_argument("a sprite's pixels per unit must be positive");
    // Opposite margins may meet but not overlap: on a rectangle 32 wide, left 20 with right 12
    // fits, with right 13 it throws.
    const bool borderFits = border.x >= 0 && border.y >= 0 && border.z >= 0 && border.w >= 0 &&
                            border.x + border.z <= rect.width && border.y + border.w <= rect.height;
    if (!borderFits)
        throw std::invalid_argument(
            fmt::format("a sprite border ({}, {}, {}, {}) does not fit its {}x{} rectangle", border.x,
                        border.y, border.z, border.w, rect.width, rect.height));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, engine::Rect rect, glm::vec2 pivot,
                                       float pixelsPerUnit, glm::vec4 border) {
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

void DestroyAsset(Sprite& sprite) {
    if (!sprite.IsAlive()) return;
    sprite._texture.reset();
    sprite.Invalidate();
}

void DestroyAsset(const std::shared_ptr<Sprite>& sprite) {
    if (sprite) DestroyAsset(*sprite);
}

}  // namespace engine
