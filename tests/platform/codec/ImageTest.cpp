/*
 * Checks codec::FlipRows and codec::IsWellFormed on small images built by Rows, whose byte values
 * reveal which row they came from. Flipping is compared row by row with an untouched copy, then
 * undone by a second flip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/Image.h"

namespace {

using codec::Image;
using codec::PixelFormat;

// One byte value per row: row r of a w-pixel image holds bytes r*10 + 0.. (w*bpp - 1).
Image Rows(int width, int height, PixelFormat format) {
    Image img{width, height, format, {}};
    for (int r = 0; r < height; ++r) {
        // Rows start 10 apart, so two rows of one image never hold the same bytes.
        for (int i = 0; i < width * codec::BytesPerPixel(format); ++i)
            img.pixels.push_back(static_cast<std::uint8_t>(r * 10 + i));
    }
    return img;
}

TEST(ImageFlipRows, ReversesRowsAndKeepsEachRow) {
    struct Case {
        int width;
        int height;
        PixelFormat format;
    };
    // Covers a single row, even and odd heights, and both pixel sizes; with five rows the middle
    // one must stay in place.
    const Case cases[] = {{3, 1, PixelFormat::RGB24},
                          {2, 2, PixelFormat::RGBA32},
                          {3, 5, PixelFormat::RGB24},
                          {1, 4, PixelFormat::RGBA32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const Image original = Rows(c.width, c.height, c.format);
        Image img = original;
        codec::FlipRows(img);
        const auto stride = static_cast<std::size_t>(c.width * codec::BytesPerPixel(c.format));
        for (int r = 0; r < c.height; ++r) {
            // Row r must equal the row equally far from the other end: for the 3x5 RGB24 image,
            // row 0 is compared with row 4, at byte 36.
            const auto from =
                original.pixels.begin() + static_cast<std::ptrdiff_t>((c.height - 1 - r) * stride);
            EXPECT_TRUE(std::equal(from, from + static_cast<std::ptrdiff_t>(stride),
                                   img.pixels.begin() + static_cast<std::ptrdiff_t>(r * stride)))
                << "row " << r;
        }
        codec::FlipRows(img);
        EXPECT_EQ(img.pixels, original.pixels);
    }
}

TEST(ImageFlipRows, LeavesAMalformedImageAlone) {
    Image img = Rows(2, 3, PixelFormat::RGB24);
    // Leaves 17 bytes where 2x3 RGB24 needs 18.
    img.pixels.pop_back();
    const auto before = img.pixels;
    codec::FlipRows(img);
    EXPECT_EQ(img.pixels, before);
}

TEST(ImageIsWellFormed, NeedsAPositiveSizeAndAMatchingBuffer) {
    EXPECT_TRUE(codec::IsWellFormed(Rows(4, 3, PixelFormat::RGBA32)));
    EXPECT_TRUE(codec::IsWellFormed(Rows(4, 3, PixelFormat::RGB24)));
    Image rgbBuffer = Rows(4, 3, PixelFormat::RGB24);
    // The buffer still holds 36 bytes, but four bytes per pixel would need 48.
    rgbBuffer.format = PixelFormat::RGBA32;
    EXPECT_FALSE(codec::IsWellFormed(rgbBuffer));
    EXPECT_FALSE(codec::IsWellFormed(Image{}));
    // Two negative sizes multiply to a positive 3 pixels, which matches the 9 bytes given, so the
    // sign has to be tested separately from the buffer size.
    EXPECT_FALSE(codec::IsWellFormed(Image{-1, -3, PixelFormat::RGB24, std::vector<std::uint8_t>(9)}));
    EXPECT_FALSE(codec::IsWellFormed(Image{1 << 14, 1 << 14, PixelFormat::RGB24, {}}));
}

}  // namespace
