#pragma once

#include <glm/glm.hpp>

namespace engine {
class SceneObject;
}

namespace ui {

// One pointer event as handlers see it. The objects are valid for the duration of the call.
struct PointerEventData {
    int pointerId = 0;
    // Screen pixels, origin at the bottom left.
    glm::vec2 position{0};
    // Movement since the previous event of this press.
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    // What the pointer hit (the raycast target), when it came from a position.
    engine::SceneObject* target = nullptr;
    // The object whose handlers received the press.
    engine::SceneObject* pressObject = nullptr;
    bool dragging = false;
};

}  // namespace ui
