/*
 * Checks picture sizes against their buffers and flips rows in place. The Image check goes through
 * RowsOf, so both forms obey one rule.
 */
#include "codec/Image.h"

#include <algorithm>

namespace codec {

bool IsWellFormed(const Image& img) {
    return IsWellFormed(RowsOf(img));
}

bool IsWellFormed(const ImageRows& rows) {
    if (rows.width <= 0 || rows.height <= 0) return false;
    const auto w = static_cast<std::size_t>(rows.width);
    const auto h = static_cast<std::size_t>(rows.height);
    const auto bpp = static_cast<std::size_t>(BytesPerPixel(rows.format));
    // Dividing avoids overflow in w * h; height is already known to be above zero.
    if (w > kMaxImagePixels / h) return false;
    return rows.pixels.size() == w * h * bpp;
}

ImageRows RowsOf(const Image& img) {
    return {img.width, img.height, img.format, img.pixels, false};
}

void FlipRows(Image& img) {
    if (!IsWellFormed(img)) return;
    const auto stride = static_cast<std::size_t>(img.width) * BytesPerPixel(img.format);
    auto top = img.pixels.begin();
    auto bottom = img.pixels.end() - static_cast<std::ptrdiff_t>(stride);
    // The ends meet in the middle: of three rows, 0 and 2 swap and 1 stays.
    while (top < bottom) {
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(stride), bottom);
        top += static_cast<std::ptrdiff_t>(stride);
        bottom -= static_cast<std::ptrdiff_t>(stride);
    }
}

}  // namespace codec
