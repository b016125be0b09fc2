/*
 * Checks that PNG encoding loses nothing and that decoding refuses damaged input. Round trips
 * compare the pixel buffers byte for byte, mostly on noise, where a misplaced or altered byte
 * shows. Grey layouts are written through libpng's simplified API and then read by the decoder
 * under test, which has to widen them to RGB or RGBA. Refusals are empty optionals in both
 * directions.
 */
#include <gtest/gtest.h>

#include <png.h>

#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "codec/Png.h"

namespace {

using base::Bytes;
using codec::Image;
using codec::PixelFormat;

// A PNG in a layout our encoder does not write (grey, grey with alpha), made with libpng directly.
Bytes WritePngAs(std::uint32_t pngFormat, int width, int height, const std::vector<std::uint8_t>& pixels) {
    // Zeroing the struct and setting its version are what libpng requires before the write call.
    // Failures are reported with EXPECT because ASSERT returns without a value, which a function
    // returning Bytes does not allow.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = pngFormat;
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and only reports the size needed. The second call
    // fills a buffer of that size and sets size to the bytes written, to which the result is then
    // cut. A row stride of 0 means tightly packed rows.
    EXPECT_NE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr), 0);
    Bytes out(size);
    EXPECT_NE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr), 0);
    out.resize(size);
    return out;
}

TEST(PngRoundTrip, IsExact) {
    struct Case {
        std::string name;
        Image img;
    };
    const std::vector<Case> cases = {
        {"RGBA noise", codec_test::Noise(33, 17, PixelFormat::RGBA32, 1)},
        {"RGB noise", codec_test::Noise(17, 33, PixelFormat::RGB24, 2)},
        {"RGBA gradient", codec_test::Gradient(128, 96, PixelFormat::RGBA32)},
        {"RGB single pixel", codec_test::Noise(1, 1, PixelFormat::RGB24, 3)},
        {"RGBA fully opaque",
         [] {
             Image img = codec_test::Noise(9, 9, PixelFormat::RGBA32, 4);
             // Alpha is each fourth byte, at 3, 7, 11 and so on. With all of them at 255 the image
             // must still come back as RGBA32 and not be reduced to RGB24.
             for (std::size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
             return img;
         }()},
        {"RGBA fully transparent", Image{4, 2, PixelFormat::RGBA32, std::vector<std::uint8_t>(32, 0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto png = codec::EncodePng(c.img);
        ASSERT_TRUE(png.has_value());
        const auto back = codec::DecodePng(*png);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->width, c.img.width);
        EXPECT_EQ(back->height, c.img.height);
        EXPECT_EQ(back->format, c.img.format);
        EXPECT_EQ(back->pixels, c.img.pixels);
    }
}

TEST(PngDecode, ExpandsGreyToRgbAndKeepsItsAlpha) {
    const std::vector<std::uint8_t> grey{0, 100, 200, 255};
    const auto fromGrey = codec::DecodePng(WritePngAs(PNG_FORMAT_GRAY, 2, 2, grey));
    ASSERT_TRUE(fromGrey.has_value());
    EXPECT_EQ(fromGrey->format, PixelFormat::RGB24);
    EXPECT_EQ(fromGrey->pixels,
              (std::vector<std::uint8_t>{0, 0, 0, 100, 100, 100, 200, 200, 200, 255, 255, 255}));

    const std::vector<std::uint8_t> greyAlpha{10, 255, 20, 128, 30, 0, 40, 64};
    const auto fromGreyAlpha = codec::DecodePng(WritePngAs(PNG_FORMAT_GA, 2, 2, greyAlpha));
    ASSERT_TRUE(fromGreyAlpha.has_value());
    EXPECT_EQ(fromGreyAlpha->format, PixelFormat::RGBA32);
    ASSERT_EQ(fromGreyAlpha->pixels.size(), 16u);
    for (int p = 0; p < 4; ++p) {
        // Alpha sits last in both layouts: for pixel 1, byte 7 of the output is compared with byte
        // 3 of the input, 128.
        EXPECT_EQ(fromGreyAlpha->pixels[p * 4 + 3], greyAlpha[p * 2 + 1]) << "alpha of pixel " << p;
    }
    EXPECT_EQ(fromGreyAlpha->pixels[0], 10);
}

TEST(PngDecode, RejectsTruncatedAndCorruptFiles) {
    // The 40 * 30 * 4 = 4800 bytes of noise hardly compress, so image data fills nearly the whole
    // file and its middle is sure to lie there.
    const Bytes png = *codec::EncodePng(codec_test::Noise(40, 30, PixelFormat::RGBA32, 5));
    ASSERT_TRUE(codec::DecodePng(png).has_value());
    // Every cut: inside the signature, the header, the image data, or the end chunk.
    for (std::size_t n = 0; n < png.size(); n += (n < 64 || n > png.size() - 32) ? 1 : 97) {
        EXPECT_FALSE(codec::DecodePng(std::span(png).first(n)).has_value())
            << n << " of " << png.size() << " bytes";
    }

    Bytes badCrc = png;
    // Flips a single bit and leaves the file's length and chunk layout alone, so it has to be
    // noticed from the data or its checksum.
    badCrc[png.size() / 2] ^= 0x40;  // inside the image data
    const std::string text = "not a png at all, not even close";
    const std::vector<std::pair<std::string, Bytes>> inputs = {
        {"corrupt image data", badCrc},
        {"text", Bytes(text.begin(), text.end())},
        {"signature only", Bytes(png.begin(), png.begin() + 8)},
    };
    for (const auto& [name, bytes] : inputs) {
        EXPECT_FALSE(codec::DecodePng(bytes).has_value()) << name;
    }
}

TEST(PngEncode, RejectsImagesThatAreNotWellFormed) {
    Image shortPixels = codec_test::Noise(4, 4, PixelFormat::RGB24, 6);
    // One byte short of 4 * 4 * 3 = 48.
    shortPixels.pixels.resize(47);
    EXPECT_FALSE(codec::EncodePng(shortPixels).has_value());
    EXPECT_FALSE(codec::EncodePng(Image{}).has_value());
    // The empty buffer agrees with a width of 0, so the zero dimension alone has to cause the
    // refusal.
    EXPECT_FALSE(codec::EncodePng(Image{0, 4, PixelFormat::RGBA32, {}}).has_value());
}

}  // namespace
