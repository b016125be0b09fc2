/*
 * Picks the drawn size by draw mode, counting a destroyed sprite as none, and names the sprite for
 * debugging.
 */
#include "engine/SpriteRenderer.h"

namespace engine {

glm::vec2 SpriteRenderer::Size() const {
    if (_drawMode == SpriteDrawMode::Sliced) return _size;
    return _sprite && _sprite->IsAlive() ? _sprite->BoundsSize() : glm::vec2(0);
}

std::string SpriteRenderer::DebugState() const {
    return "sprite=\"" + (_sprite ? _sprite->Name() : std::string()) + "\"";
}

}  // namespace engine
