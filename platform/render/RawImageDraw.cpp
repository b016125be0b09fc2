/*
 * Turns a raw image into a single quad and hands it to Rasterizer2D. An ordinary texture is used
 * in place, while a render texture is first read back into a temporary one, because the rasterizer
 * samples a Texture2D's pixels.
 */
#include "render/RawImageDraw.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"
#include "render/Quad.h"
#include "render/Rasterizer2D.h"
#include "render/WorldRenderer.h"
#include "ui/RawImage.h"

namespace render {

void DrawRawImage(const ui::RawImage& image, float alpha, const std::optional<engine::Rect>& clip,
                  Framebuffer& target) {
    // Starts as a flat colour and stays so if the texture is absent, destroyed, empty or of
    // neither kind handled below.
    Quad quad = GraphicQuad(image.GetTransform(), image.Color(), alpha, clip);
    // Keeps the read-back picture of a render texture alive until the quad is drawn.
    std::shared_ptr<engine::Texture2D> readBack;
    const auto& texture = image.Texture();
    if (texture && texture->IsAlive() && texture->Width() > 0 && texture->Height() > 0) {
        if (auto* picture = dynamic_cast<const engine::Texture2D*>(texture.get())) {
            quad.texture = picture;
        } else if (auto* rendered = dynamic_cast<engine::RenderTexture*>(texture.get())) {
            readBack = engine::Texture2D::Create(rendered->Width(), rendered->Height(),
                                                 engine::TextureFormat::RGBA32, false);
            WorldRenderer::Of(engine::Engine::Current())
                .ReadPixels(
                    *rendered, *readBack,
                    {0, 0, static_cast<float>(rendered->Width()), static_cast<float>(rendered->Height())}, 0,
                    0);
            // The quad holds a plain pointer, so `readBack` is declared outside this branch to
            // last until Draw returns.
            quad.texture = readBack.get();
        }
        if (quad.texture)
            quad.source = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    }
    Rasterizer2D::Draw(target, quad);
}

}  // namespace render
