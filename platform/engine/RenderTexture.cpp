/*
 * Tracks a render texture's size, format and created flag, and signals changes through state the
 * renderer can read. Release raises the generation counter; DestroyAsset releases, zeroes the size
 * and voids the life token, after which the member Create returns false.
 */
#include "engine/RenderTexture.h"

#include <stdexcept>

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : _width(width), _height(height), _depth(depth), _format(format) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a render texture needs a positive size, not " + std::to_string(width) +
                                    " x " + std::to_string(height));
    if (depth != 0 && depth != 16 && depth != 24 && depth != 32)
        throw std::invalid_argument("a render texture's depth buffer has 0, 16, 24 or 32 bits, not " +
                                    std::to_string(depth));
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depth,
                                                     RenderTextureFormat format) {
    return std::make_shared<RenderTexture>(width, height, depth, format);
}

bool RenderTexture::Create() {
    if (!IsAlive()) return false;
    _created = true;
    return true;
}

void RenderTexture::Release() {
    _created = false;
    // Raised even when nothing had been created, so the number differs after each call.
    ++_generation;
}

void DestroyAsset(RenderTexture& texture) {
    // A second destroy stops here, so the generation is not raised again.
    if (!texture.IsAlive()) return;
    texture.Release();
    texture._width = 0;
    texture._height = 0;
    texture.Invalidate();
}

void DestroyAsset(const std::shared_ptr<RenderTexture>& texture) {
    if (texture) DestroyAsset(*texture);
}

}  // namespace engine
