#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/Texture2D.h"
#include "engine/Transform.h"

namespace render {

// The picture the render passes draw into: 8-bit RGBA, rows from the bottom up and (0, 0) the
// bottom-left pixel, as the engine's textures and screen coordinates.
class Framebuffer {
public:
    Framebuffer() = default;
    // Throws std::invalid_argument for a negative size.
    Framebuffer(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // New size, every pixel transparent black. Throws std::invalid_argument for a negative size.
    void Resize(int width, int height);
    // Every pixel set to `color` (0..1 a channel, rounded to the nearest byte).
    void Clear(glm::vec4 color);
    // The colour of every pixel while the picture is as Clear or Resize left it (nothing was
    // asked for a row to write since); empty otherwise.
    std::optional<engine::Color32> ClearedTo() const { return _clearedTo; }

    // Throws std::out_of_range outside the picture.
    engine::Color32 Pixel(int x, int y) const;
    // One row, left to right; throws std::out_of_range for a row outside the picture.
    std::span<engine::Color32> Row(int y);
    std::span<const engine::Color32> Row(int y) const;
    // Every pixel, row by row from the bottom.
    std::span<const engine::Color32> Pixels() const { return _pixels; }

    // Copies the pixels of `source` (whole pixels, clipped to the picture) into `target` with their
    // bottom-left corner at (destX, destY), clipped to the target, in the target's format (RGB24
    // drops alpha). Raises what the texture raises when its pixels may not be written.
    void CopyTo(engine::Texture2D& target, engine::Rect source, int destX, int destY) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<engine::Color32> _pixels;
    std::optional<engine::Color32> _clearedTo;
};

}  // namespace render
