/*
 * Holds a picture as one contiguous array of RGBA pixels, with row y starting at y * width. Resize
 * and Clear fill it with one colour and remember that colour in _clearedTo; asking for a writable
 * row forgets it, because writes through the span cannot be seen. CopyTo reads through the const
 * Row, which leaves that record alone.
 */
#include "render/Framebuffer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace render {
namespace {

std::uint8_t ToByte(float channel) {
    // Clamping comes first so that values outside 0..1 saturate instead of wrapping; 0.5 gives
    // 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Framebuffer::Framebuffer(int width, int height) {
    Resize(width, height);
}

void Framebuffer::Resize(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a framebuffer cannot have a negative size");
    _width = width;
    _height = height;
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                   engine::Color32{0, 0, 0, 0});
    _clearedTo = engine::Color32{0, 0, 0, 0};
}

void Framebuffer::Clear(glm::vec4 color) {
    const engine::Color32 c{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::fill(_pixels.begin(), _pixels.end(), c);
    _clearedTo = c;
}

engine::Color32 Framebuffer::Pixel(int x, int y) const {
    // Row checks y, but indexing its span is unchecked, so the column is tested here.
    if (x < 0 || x >= _width) throw std::out_of_range("framebuffer column outside the picture");
    return Row(y)[static_cast<std::size_t>(x)];
}

std::span<engine::Color32> Framebuffer::Row(int y) {
    if (y < 0 || y >= _height) throw std::out_of_range("framebuffer row outside the picture");
    // Dropped even if the caller ends up writing nothing.
    _clearedTo.reset();
    return std::span<engine::Color32>(_pixels).subspan(
        static_cast<std::size_t>(y) * static_cast<std::size_t>(_width), static_cast<std::size_t>(_width));
}

std::span<const engine::Color32> Framebuffer::Row(int y) const {
    if (y < 0 || y >= _height) throw std::out_of_range("framebuffer row outside the picture");
    return std::span<const engine::Color32>(_pixels).subspan(
        static_cast<std::size_t>(y) * static_cast<std::size_t>(_width), static_cast<std::size_t>(_width));
}

void Framebuffer::CopyTo(engine::Texture2D& target, engine::Rect source, int destX, int destY) const {
    // Whole pixels of the source rectangle, then clipped to both pictures.
    int sx = static_cast<int>(source.x);
    int sy = static_cast<int>(source.y);
    int w = static_cast<int>(source.width);
    int h = static_cast<int>(source.height);
    // A negative start cuts the size and shifts the other side equally: source x -2 with width 5
    // and destX 0 becomes sx 0, w 3, destX 2. The start is zeroed last because the other two steps
    // use it.
    if (sx < 0) w += sx, destX -= sx, sx = 0;
    if (sy < 0) h += sy, destY -= sy, sy = 0;
    if (destX < 0) w += destX, sx -= destX, destX = 0;
    if (destY < 0) h += destY, sy -= destY, destY = 0;
    // The starts are no longer negative here, so only the right and top edges remain to be
    // clipped; a start beyond an edge makes the size negative and ends the copy.
    w = std::min({w, _width - sx, target.Width() - destX});
    h = std::min({h, _height - sy, target.Height() - destY});
    if (w <= 0 || h <= 0) return;

    // Asked for only when there is something to copy, so an empty copy never touches the texture's
    // pixels.
    const std::span<std::uint8_t> out = target.RawData();
    const auto bpp = static_cast<std::size_t>(engine::BytesPerPixel(target.Format()));
    const auto targetWidth = static_cast<std::size_t>(target.Width());
    for (int row = 0; row < h; ++row) {
        const engine::Color32* in = Row(sy + row).data() + sx;
        std::uint8_t* p =
            out.data() +
            (static_cast<std::size_t>(destY + row) * targetWidth + static_cast<std::size_t>(destX)) * bpp;
        if (bpp == 4) {
            for (int x = 0; x < w; ++x, p += 4)
                p[0] = in[x].r, p[1] = in[x].g, p[2] = in[x].b, p[3] = in[x].a;
        } else {
            for (int x = 0; x < w; ++x, p += 3) p[0] = in[x].r, p[1] = in[x].g, p[2] = in[x].b;
        }
    }
}

}  // namespace render
