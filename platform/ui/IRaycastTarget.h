#pragma once

#include <glm/glm.hpp>

namespace ui {

// Something the event system's pointer can land on. Implemented by components; only enabled
// components on active objects are asked.
class IRaycastTarget {
public:
    virtual ~IRaycastTarget() = default;
    // Whether the pointer at `screenPoint` (pixels, origin bottom left) hits this target.
    virtual bool RaycastHit(glm::vec2 screenPoint) const = 0;
};

}  // namespace ui
