/*
 * Forwards the pass to the engine's WorldRenderer, keeping no state itself.
 */
#include "render/CameraPass.h"

#include "render/WorldRenderer.h"

namespace render {

void CameraPass::Draw(engine::Engine& engine, Framebuffer& target) {
    WorldRenderer::Of(engine).DrawScreen(target);
}

}  // namespace render
