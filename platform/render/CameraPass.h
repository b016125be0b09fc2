#pragma once

#include "render/RenderPass.h"

namespace render {

// Draws the world onto the screen: the cameras without a target texture, through the engine's
// WorldRenderer, over what the earlier passes drew (the camera video is the AR camera's
// background plane, drawn by that camera first).
class CameraPass : public RenderPass {
public:
    void Draw(engine::Engine& engine, Framebuffer& target) override;
};

}  // namespace render
