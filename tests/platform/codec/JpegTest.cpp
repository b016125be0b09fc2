/*
 * Encodes generated gradients to JPEG, decodes them again and judges the result by signal-to-noise
 * ratio, since the format is lossy and pixels cannot be compared for equality. Both directions
 * return an optional, and a refusal is an empty one. The negative tests pass in images, qualities
 * and byte strings that must be refused. The last test cuts a stream short and still expects a
 * picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "codec/Jpeg.h"
#include "codec/Png.h"

namespace {

using base::Bytes;
using codec::Image;
using codec::PixelFormat;

TEST(JpegRoundTrip, KeepsSizeOrientationAndMostDetail) {
    struct Case {
        std::string name;
        Image img;
        int quality;
        double minPsnr;
    };
    // The 37 by 23 image is no multiple of the 8-pixel JPEG block in either direction (37 = 4 * 8
    // + 5, 23 = 2 * 8 + 7), so its right and bottom edges come from partly filled blocks.
    const std::vector<Case> cases = {
        {"RGB at 75", codec_test::Gradient(96, 64, PixelFormat::RGB24), 75, 34.0},
        {"RGBA at 75, alpha dropped", codec_test::Gradient(96, 64, PixelFormat::RGBA32), 75, 34.0},
        {"odd size at 95", codec_test::Gradient(37, 23, PixelFormat::RGB24), 95, 38.0},
        {"single pixel", codec_test::Gradient(1, 1, PixelFormat::RGB24), 75, 30.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto jpeg = codec::EncodeJpeg(c.img, c.quality);
        ASSERT_TRUE(jpeg.has_value());
        ASSERT_GE(jpeg->size(), 4u);
        EXPECT_EQ((*jpeg)[0], 0xFF);
        EXPECT_EQ((*jpeg)[1], 0xD8);
        const auto back = codec::DecodeJpeg(*jpeg);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->width, c.img.width);
        EXPECT_EQ(back->height, c.img.height);
        // JPEG carries no alpha, so the RGBA case comes back as RGB24 too.
        EXPECT_EQ(back->format, PixelFormat::RGB24);
        EXPECT_TRUE(codec::IsWellFormed(*back));
        // The picture read upside down scores far lower, so orientation is checked too.
        EXPECT_GT(codec_test::PsnrRgb(c.img, *back), c.minPsnr);
    }
}

// Gives the round trip's limits their meaning: a flipped picture stays under 15, half the lowest
// floor of 30 used there.
TEST(JpegRoundTrip, UpsideDownWouldNotPass) {
    const Image img = codec_test::Gradient(96, 64, PixelFormat::RGB24);
    Image flipped = *codec::DecodeJpeg(*codec::EncodeJpeg(img));
    codec::FlipRows(flipped);
    EXPECT_LT(codec_test::PsnrRgb(img, flipped), 15.0);
}

TEST(JpegEncode, DefaultsToQuality75) {
    const Image img = codec_test::Gradient(64, 64, PixelFormat::RGB24);
    const auto byDefault = codec::EncodeJpeg(img);
    ASSERT_TRUE(byDefault.has_value());
    EXPECT_EQ(*byDefault, *codec::EncodeJpeg(img, 75));
    // Equality with 75 would also hold if the quality were ignored, so the neighbours 74 and 76
    // must give other bytes.
    EXPECT_NE(*byDefault, *codec::EncodeJpeg(img, 74));
    EXPECT_NE(*byDefault, *codec::EncodeJpeg(img, 76));
}

TEST(JpegEncode, RejectsBadImagesAndQualities) {
    const Image good = codec_test::Gradient(8, 8, PixelFormat::RGB24);
    Image shortPixels = good;
    // Leaves 191 of the 8 * 8 * 3 = 192 bytes. Relabelled as RGBA32, the full 192 fall short of
    // the 256 needed.
    shortPixels.pixels.pop_back();
    Image rgbaSizedAsRgb = good;
    rgbaSizedAsRgb.format = PixelFormat::RGBA32;

    struct Case {
        std::string name;
        Image img;
        int quality;
    };
    const std::vector<Case> cases = {
        {"empty", Image{}, 75},
        {"zero height", Image{8, 0, PixelFormat::RGB24, {}}, 75},
        {"negative width", Image{-8, 8, PixelFormat::RGB24, good.pixels}, 75},
        {"too few pixels", shortPixels, 75},
        {"format does not match the buffer", rgbaSizedAsRgb, 75},
        {"quality 0", good, 0},
        {"quality 101", good, 101},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(codec::EncodeJpeg(c.img, c.quality).has_value()) << c.name;
    }
    // Both ends of the range are accepted, so 0 and 101 above fail just outside it.
    EXPECT_TRUE(codec::EncodeJpeg(good, 1).has_value());
    EXPECT_TRUE(codec::EncodeJpeg(good, 100).has_value());
}

TEST(JpegDecode, RejectsWhatIsNotAJpeg) {
    const Bytes jpeg = *codec::EncodeJpeg(codec_test::Gradient(32, 32, PixelFormat::RGB24));
    const Bytes png = *codec::EncodePng(codec_test::Gradient(32, 32, PixelFormat::RGB24));
    const std::string text = "definitely not a picture";
    const std::vector<std::pair<std::string, Bytes>> inputs = {
        {"empty", {}},
        {"text", Bytes(text.begin(), text.end())},
        {"zeros", Bytes(4096, 0)},
        {"PNG", png},
        {"start of image marker only", Bytes(jpeg.begin(), jpeg.begin() + 2)},
        {"cut inside the headers", Bytes(jpeg.begin(), jpeg.begin() + 40)},
    };
    for (const auto& [name, bytes] : inputs) {
        EXPECT_FALSE(codec::DecodeJpeg(bytes).has_value()) << name;
    }
}

TEST(JpegDecode, StreamEndingEarlyStillGivesThePicture) {
    const Image img = codec_test::Gradient(64, 64, PixelFormat::RGB24);
    const Bytes jpeg = *codec::EncodeJpeg(img);
    const auto cut = codec::DecodeJpeg(std::span(jpeg).first(jpeg.size() * 3 / 4));
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->width, 64);
    EXPECT_EQ(cut->height, 64);
    // The top rows arrived intact.
    Image top = img;
    // Height and buffer have to shrink together, or the image would no longer match its own size:
    // eight rows take 64 * 8 * 3 = 1536 bytes.
    top.height = 8;
    top.pixels.resize(64 * 8 * 3);
    Image cutTop = *cut;
    cutTop.height = 8;
    cutTop.pixels.resize(64 * 8 * 3);
    EXPECT_GT(codec_test::PsnrRgb(top, cutTop), 30.0);
}

}  // namespace
