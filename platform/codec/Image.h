#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace codec {

enum class PixelFormat { RGB24, RGBA32 };

// An 8-bit-per-channel picture. Rows are stored top-down (the first row of `pixels` is the top
// of the picture), tightly packed: row r starts at r * width * BytesPerPixel(format).
struct Image {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGB24;
    std::vector<std::uint8_t> pixels;
};

// A picture's pixels where they already lie, for encoding without a copy: tightly packed rows,
// top-down or (bottomUp) with the bottom row first.
struct ImageRows {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGB24;
    std::span<const std::uint8_t> pixels;
    bool bottomUp = false;
};

// The largest picture the decoders accept (width * height), so a forged header cannot ask for
// gigabytes.
inline constexpr std::size_t kMaxImagePixels = std::size_t{1} << 26;

constexpr int BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::RGBA32 ? 4 : 3;
}

// True when the size is positive and `pixels` holds exactly width * height pixels.
bool IsWellFormed(const Image& img);
bool IsWellFormed(const ImageRows& rows);
// The rows of `img` (top-down).
ImageRows RowsOf(const Image& img);

// Reverses the order of the rows in place (top-down <-> bottom-up); the pixels in a row keep
// their order. Does nothing to an image that is not well formed.
void FlipRows(Image& img);

}  // namespace codec
