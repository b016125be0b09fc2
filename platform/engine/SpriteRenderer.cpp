#include "engine/SpriteRenderer.h"

namespace engine {

std::string SpriteRenderer::DebugState() const {
    return "sprite=\"" + (_sprite ? _sprite->Name() : std::string()) + "\"";
}

}  // namespace engine
