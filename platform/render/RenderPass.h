#pragma once

namespace engine {
class Engine;
}

namespace render {

class Framebuffer;

// One stage of drawing the screen. The screen clears its framebuffer and then runs its passes
// in ascending order (ties in the order they were added), each drawing over what is there.
class RenderPass {
public:
    // Where the kinds of passes go: the camera video behind everything, then the cameras (in
    // their own depth order), then the UI overlay.
    static constexpr int VideoBackgroundOrder = -1000;
    static constexpr int CameraOrder = 0;
    static constexpr int UiOrder = 1000;

    virtual ~RenderPass() = default;
    virtual void Draw(engine::Engine& engine, Framebuffer& target) = 0;
};

}  // namespace render
