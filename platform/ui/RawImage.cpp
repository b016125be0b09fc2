/*
 * Answers pointer hit tests with the object's world rectangle, and describes the texture for
 * debugging, treating a destroyed texture like one never set.
 */
#include "ui/RawImage.h"

#include <fmt/format.h>

#include "engine/Transform.h"
#include "ui/DebugQuote.h"

namespace ui {

bool RawImage::RaycastHit(glm::vec2 screenPoint) const {
    return _raycastTarget && GetTransform().WorldRect().Contains(screenPoint);
}

std::string RawImage::DebugState() const {
    if (!_texture || !_texture->IsAlive()) return "texture=none";
    return fmt::format("texture={} {}x{}", DebugQuote(_texture->Name()), _texture->Width(),
                       _texture->Height());
}

}  // namespace ui
