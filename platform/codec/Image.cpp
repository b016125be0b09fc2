#include "codec/Image.h"

#include <algorithm>

namespace codec {

bool IsWellFormed(const Image& img) {
    if (img.width <= 0 || img.height <= 0) return false;
    const auto w = static_cast<std::size_t>(img.width);
    const auto h = static_cast<std::size_t>(img.height);
    const auto bpp = static_cast<std::size_t>(BytesPerPixel(img.format));
    if (w > kMaxImagePixels / h) return false;
    return img.pixels.size() == w * h * bpp;
}

void FlipRows(Image& img) {
    if (!IsWellFormed(img)) return;
    const auto stride = static_cast<std::size_t>(img.width) * BytesPerPixel(img.format);
    auto top = img.pixels.begin();
    auto bottom = img.pixels.end() - static_cast<std::ptrdiff_t>(stride);
    while (top < bottom) {
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(stride), bottom);
        top += static_cast<std::ptrdiff_t>(stride);
        bottom -= static_cast<std::ptrdiff_t>(stride);
    }
}

}  // namespace codec
