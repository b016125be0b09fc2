/*
 * Checks texture pixel storage, image encoding and decoding, sampling, and the states in which
 * pixels may no longer be touched, plus sprites cut from a texture. Most texture tests fill a
 * small gradient, pass it through one operation and compare pixels or bytes. Textures store rows
 * bottom-up while the codec's images run top-down, so a flip belongs to each encode and load. A
 * texture can lose readability and regain it with fresh pixels, whereas a destroyed one stays
 * empty and refuses work.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "codec/Jpeg.h"
#include "codec/Png.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using engine::Color32;
using engine::Texture2D;
using engine::TextureFormat;

namespace {

// A texture whose every pixel differs from its neighbours in a way that shows a flip or a swap:
// red grows to the right, green and alpha change upwards, blue changes both ways.
std::shared_ptr<Texture2D> Gradient(int w, int h, TextureFormat format) {
    // Width and height must be at least 2, since both divide by size minus one. Blue is 100 + 2x +
    // y and has to stay within a byte: the largest size used, 64 x 17, reaches 100 + 126 + 16 =
    // 242.
    auto tex = Texture2D::Create(w, h, format);
    std::vector<Color32> pixels;
    // Rows on the outside and y upwards from 0 give the bottom-up order that SetPixels32 takes.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back({static_cast<std::uint8_t>(255 * x / (w - 1)),
                              static_cast<std::uint8_t>(255 * y / (h - 1)),
                              static_cast<std::uint8_t>(100 + 2 * x + y),
                              static_cast<std::uint8_t>(255 - 100 * y / (h - 1))});
    tex->SetPixels32(pixels);
    return tex;
}

// Returns the worst red, green or blue difference. Alpha is left out because JPEG does not carry
// it. The loop runs over a, so b must hold at least as many pixels.
int MaxChannelDifference(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        worst = std::max(
            {worst, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
    }
    return worst;
}

}  // namespace

TEST(Texture2D, RowZeroIsTheBottomAndEncodersWriteItLast) {
    // Red along the bottom, blue along the top; the codec's pictures list rows top-down.
    struct Case {
        std::string name;
        // Plain function pointers suffice because the lambdas capture nothing and the decoders are
        // free functions.
        base::Bytes (*encode)(const Texture2D&);
        std::optional<codec::Image> (*decode)(std::span<const std::uint8_t>);
        int tolerance;
    };
    const std::vector<Case> cases{
        {"png", [](const Texture2D& t) { return t.EncodeToPNG(); }, codec::DecodePng, 0},
        {"jpg", [](const Texture2D& t) { return t.EncodeToJPG(95); }, codec::DecodeJpeg, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The colour changes between rows 7 and 8, while the checks read rows 0 and 15, far from
        // any blur JPEG leaves at the edge.
        auto tex = Texture2D::Create(16, 16, TextureFormat::RGB24);
        for (int x = 0; x < 16; ++x) {
            for (int y = 0; y < 8; ++y) tex->SetPixel(x, y, {1, 0, 0, 1});
            for (int y = 8; y < 16; ++y) tex->SetPixel(x, y, {0, 0, 1, 1});
        }
        const auto decoded = c.decode(c.encode(*tex));
        ASSERT_TRUE(decoded);
        // The decoded format decides the stride, so the same lookup serves three-byte and
        // four-byte pictures.
        const int bpp = codec::BytesPerPixel(decoded->format);
        // Address of a pixel counted from the top row. With 4 bytes a pixel, x 3 in row 15 starts
        // at (240 + 3) * 4 = 972.
        const auto at = [&](int x, int row) {
            return &decoded->pixels[(static_cast<std::size_t>(row) * 16 + static_cast<std::size_t>(x)) * bpp];
        };
        // The picture's last row is the texture's row 0, hence red.
        const std::uint8_t* lastRow = at(3, 15);
        const std::uint8_t* firstRow = at(3, 0);
        EXPECT_NEAR(lastRow[0], 255, c.tolerance);
        EXPECT_NEAR(lastRow[2], 0, c.tolerance);
        EXPECT_NEAR(firstRow[0], 0, c.tolerance);
        EXPECT_NEAR(firstRow[2], 255, c.tolerance);

        // Loading it back puts red at the bottom again.
        auto back = Texture2D::Create(1, 1);
        ASSERT_TRUE(back->LoadImage(c.encode(*tex)));
        EXPECT_NEAR(back->GetPixel(0, 0).r, 1.0f, c.tolerance / 255.0f);
        EXPECT_NEAR(back->GetPixel(0, 15).b, 1.0f, c.tolerance / 255.0f);
    }
}

TEST(Texture2D, RoundTripsThroughPngExactlyAndJpegClosely) {
    for (auto format : {TextureFormat::RGB24, TextureFormat::RGBA32, TextureFormat::ARGB32}) {
        SCOPED_TRACE(static_cast<int>(format));
        auto tex = Gradient(40, 24, format);

        auto png = Texture2D::Create(2, 2);
        ASSERT_TRUE(png->LoadImage(tex->EncodeToPNG()));
        EXPECT_EQ(png->Width(), 40);
        EXPECT_EQ(png->Height(), 24);
        EXPECT_EQ(png->Format(), TextureFormat::RGBA32);  // PNGs always load with alpha
        auto expected = tex->GetPixels32();
        // RGB24 has no alpha to encode, so the loaded pixels must come back opaque.
        if (format == TextureFormat::RGB24)
            for (auto& p : expected) p.a = 255;
        // Exact equality for all three formats also shows that their different channel orders are
        // sorted out before encoding.
        EXPECT_EQ(png->GetPixels32(), expected);

        auto jpg = Texture2D::Create(2, 2, TextureFormat::RGBA32);
        ASSERT_TRUE(jpg->LoadImage(tex->EncodeToJPG()));
        // The target was created with alpha; loading a JPEG switches it to the three-channel
        // format.
        EXPECT_EQ(jpg->Format(), TextureFormat::RGB24);
        ASSERT_EQ(jpg->Width(), 40);
        EXPECT_LE(MaxChannelDifference(jpg->GetPixels32(), tex->GetPixels32()), 40);
    }
}

TEST(Texture2D, LoadImageOfAnythingElseLeavesTheTextureAsItWas) {
    const auto validPng = Gradient(8, 8, TextureFormat::RGBA32)->EncodeToPNG();
    // Half the file still begins with a valid signature, so the damage is found only once decoding
    // is under way.
    base::Bytes truncatedPng(validPng.begin(),
                             validPng.begin() + static_cast<std::ptrdiff_t>(validPng.size() / 2));
    const std::vector<std::pair<std::string, base::Bytes>> cases{
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"png signature then junk", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3, 4, 5}},
        {"jpeg start then junk", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0, 0, 0, 9, 9}},
        {"truncated png", truncatedPng},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Its size and format differ from those of the PNG that was cut short, so even a partial
        // takeover would be noticed.
        auto tex = Gradient(5, 3, TextureFormat::RGB24);
        const auto before = tex->GetPixels32();
        // Bad data is reported by the return value, not by an exception, and must be found before
        // the texture is altered.
        EXPECT_FALSE(tex->LoadImage(bytes));
        EXPECT_EQ(tex->Width(), 5);
        EXPECT_EQ(tex->Height(), 3);
        EXPECT_EQ(tex->Format(), TextureFormat::RGB24);
        EXPECT_EQ(tex->GetPixels32(), before);
    }
}

TEST(Texture2D, PixelsConvertRoundAndWrap) {
    auto tex = Texture2D::Create(3, 2, TextureFormat::RGBA32);
    tex->SetPixel(0, 0, {0.5f, 1.2f, -0.1f, 0.25f});
    // Channels are clamped and then rounded: 0.5 * 255 = 127.5 becomes 128, 1.2 becomes 255, -0.1
    // becomes 0, and 63.75 becomes 64.
    EXPECT_EQ(tex->GetPixels32()[0], (Color32{128, 255, 0, 64}));

    auto rgb = Texture2D::Create(2, 2, TextureFormat::RGB24);
    rgb->SetPixel(1, 1, {0.2f, 0.4f, 0.6f, 0.0f});
    EXPECT_FLOAT_EQ(rgb->GetPixel(1, 1).a, 1.0f);  // no alpha channel
    // Four pixels of three bytes, with no padding at the row ends.
    EXPECT_EQ(rgb->RawData().size(), 12u);
    // Pixel (1, 1) has index 3, so its red byte is at 9, and 0.2 * 255 = 51.
    EXPECT_EQ(rgb->RawData()[9], 51);  // (1, 1) is the last pixel of the bottom-up rows

    // Out-of-range coordinates repeat or clamp as the wrap mode says.
    struct Case {
        engine::TextureWrapMode mode;
        int x, y;
        int expectX, expectY;
    };
    // On a 3 x 2 grid, repeat turns x 4 into 1 and y -1 into 1, so negatives must wrap upwards,
    // which the plain C++ remainder does not do. Clamp moves x 9 to 2 and y -5 to 0.
    const std::vector<Case> cases{{engine::TextureWrapMode::Repeat, 4, -1, 1, 1},
                                  {engine::TextureWrapMode::Repeat, -3, 2, 0, 0},
                                  {engine::TextureWrapMode::Clamp, 9, -5, 2, 0},
                                  {engine::TextureWrapMode::Clamp, -1, 7, 0, 1}};
    auto grid = Gradient(3, 2, TextureFormat::RGBA32);
    for (const auto& c : cases) {
        grid->SetWrapMode(c.mode);
        EXPECT_EQ(grid->GetPixel(c.x, c.y), grid->GetPixel(c.expectX, c.expectY)) << c.x << "," << c.y;
    }

    // The texture has 6 pixels, or 24 bytes, so both calls are one element short.
    EXPECT_THROW(tex->SetPixels32(std::vector<Color32>(5)), std::invalid_argument);
    EXPECT_THROW(tex->LoadRawTextureData(std::vector<std::uint8_t>(23)), std::invalid_argument);
}

TEST(Texture2D, BilinearSamplesBetweenPixelCentres) {
    auto tex = Texture2D::Create(2, 1, TextureFormat::RGB24);
    // Clamping matters for the last check: at 1.0 the sample lies half a pixel past the right
    // centre, and repeating would blend in the black left pixel.
    tex->SetWrapMode(engine::TextureWrapMode::Clamp);
    tex->SetPixel(0, 0, {0, 0, 0, 1});
    tex->SetPixel(1, 0, {1, 1, 1, 1});
    EXPECT_NEAR(tex->GetPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-6);  // centre of the left pixel
    EXPECT_NEAR(tex->GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-6);
    // 0.625 * 2 - 0.5 = 0.75, three quarters of the way from the left centre to the right one.
    EXPECT_NEAR(tex->GetPixelBilinear(0.625f, 0.5f).r, 0.75f, 1e-6);
    EXPECT_NEAR(tex->GetPixelBilinear(1.0f, 0.5f).r, 1.0f, 1e-6);  // clamped past the right centre
}

TEST(Texture2D, NoLongerReadableAfterApplyKeepsPixelsForTheRenderer) {
    auto tex = Gradient(4, 4, TextureFormat::RGBA32);
    tex->SetName("photo");
    // Copied while reading is still allowed, to compare with the renderer's data afterwards.
    const auto pixels = tex->GetPixels32();
    tex->Apply();
    EXPECT_TRUE(tex->IsReadable());
    // The second argument gives up reading; the plain Apply above left the texture readable. Both
    // calls add to the count.
    tex->Apply(false, true);
    EXPECT_EQ(tex->ApplyCount(), 2);
    EXPECT_FALSE(tex->IsReadable());
    EXPECT_THROW(tex->GetPixel(0, 0), engine::TextureNotReadableError);
    EXPECT_THROW(tex->SetPixel(0, 0, {}), engine::TextureNotReadableError);
    EXPECT_THROW(tex->GetPixels32(), engine::TextureNotReadableError);
    EXPECT_THROW(tex->EncodeToPNG(), engine::TextureNotReadableError);
    // Caught by hand because the message is checked too: it must name the texture.
    try {
        (void)tex->RawData();
        FAIL();
    } catch (const engine::TextureNotReadableError& e) {
        EXPECT_NE(std::string(e.what()).find("'photo' is not readable"), std::string::npos);
    }
    EXPECT_EQ(tex->GpuData().size(), pixels.size() * 4);
    // Byte 4 is the first byte of the second pixel, its red.
    EXPECT_EQ(tex->GpuData()[4], pixels[1].r);

    // Fresh pixels are readable again.
    ASSERT_TRUE(tex->Reinitialize(2, 3, TextureFormat::RGB24));
    EXPECT_TRUE(tex->IsReadable());
    // Reinitializing discards the old content: six black pixels, opaque since RGB24 has no alpha.
    EXPECT_EQ(tex->GetPixels32(), std::vector<Color32>(6, Color32{0, 0, 0, 255}));
    // The second argument of LoadImage drops readability straight after a successful load.
    ASSERT_TRUE(tex->LoadImage(Gradient(4, 4, TextureFormat::RGB24)->EncodeToPNG(), true));
    EXPECT_FALSE(tex->IsReadable());
}

TEST(Texture2D, DestroyedTextureIsEmptyAndRefusesPixelWork) {
    auto tex = Gradient(8, 8, TextureFormat::RGBA32);
    // A second pointer to the same object, used to look at it after it is destroyed.
    auto holder = tex;
    // Encoded beforehand so that LoadImage later gets valid bytes and its refusal can only come
    // from the destroyed state.
    const auto png = tex->EncodeToPNG();
    engine::DestroyAsset(tex);
    engine::DestroyAsset(tex);  // harmless
    // An empty pointer is accepted as well.
    engine::DestroyAsset(std::shared_ptr<Texture2D>{});
    EXPECT_FALSE(holder->IsAlive());
    EXPECT_EQ(holder->Width(), 0);
    EXPECT_TRUE(holder->GpuData().empty());
    // Pixel access and encoding throw a different error from the unreadable case, while LoadImage
    // and Reinitialize just return false.
    EXPECT_THROW(holder->GetPixel(0, 0), engine::GoneReferenceError);
    EXPECT_THROW(holder->EncodeToJPG(), engine::GoneReferenceError);
    EXPECT_FALSE(holder->LoadImage(png));
    EXPECT_FALSE(holder->Reinitialize(4, 4));
}

TEST(Sprite, CoversARectOfItsTexture) {
    auto tex = Texture2D::Create(64, 32);
    auto sprite = engine::Sprite::Create(tex, {16, 0, 32, 32}, {0.5f, 0.0f}, 16);
    EXPECT_EQ(sprite->Texture(), tex);
    EXPECT_EQ(sprite->Rect(), (engine::Rect{16, 0, 32, 32}));
    // The pivot is given as a fraction of the rect and reported in pixels: 0.5 * 32 = 16 and 0 *
    // 32 = 0.
    EXPECT_EQ(sprite->Pivot(), glm::vec2(16, 0));
    // 32 pixels at 16 pixels per unit give 2 units a side.
    EXPECT_EQ(sprite->BoundsSize(), glm::vec2(2, 2));

    // Left of the texture, past its right edge (60 + 10 > 64), one row too tall, and without
    // width.
    const std::vector<engine::Rect> outside{{-1, 0, 10, 10}, {60, 0, 10, 10}, {0, 0, 64, 33}, {0, 0, 0, 5}};
    for (const auto& r : outside)
        EXPECT_THROW(engine::Sprite::Create(tex, r), std::invalid_argument) << r.x << "," << r.width;
    EXPECT_THROW(engine::Sprite::Create(nullptr, {0, 0, 1, 1}), std::invalid_argument);

    engine::DestroyAsset(sprite);
    EXPECT_FALSE(sprite->IsAlive());
    EXPECT_EQ(sprite->Texture(), nullptr);
    // Destroying a sprite does not destroy the texture it shares.
    EXPECT_TRUE(tex->IsAlive());
}

TEST(Texture2D, EncodersReadTheRowsInPlaceAndWriteTheBytesOfTheTopDownCopy) {
    // Sizes that leave part blocks at the edges of the JPEG's 16 x 16 colour blocks.
    for (const auto format : {TextureFormat::RGB24, TextureFormat::RGBA32, TextureFormat::ARGB32}) {
        // 37 x 23 leaves 5 columns and 7 rows beyond whole blocks, 2 x 2 is less than one block,
        // and 64 x 17 has a single spare row.
        for (const auto& [w, h] : std::vector<std::pair<int, int>>{{37, 23}, {2, 2}, {64, 17}}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(format)) + " " + std::to_string(w) + "x" +
                         std::to_string(h));
            const auto tex = Gradient(w, h, format);
            // The flipped copy goes through the codec directly and serves as the reference for the
            // in-place encoders.
            const auto topDown = tex->ToImage();
            for (const int quality : {75, 95}) {
                const auto expected = codec::EncodeJpeg(topDown, quality);
                ASSERT_TRUE(expected);
                EXPECT_EQ(tex->EncodeToJPG(quality), *expected);
            }
            const auto png = codec::EncodePng(topDown);
            ASSERT_TRUE(png);
            EXPECT_EQ(tex->EncodeToPNG(), *png);
        }
    }
    // With no pixels to encode, the result is an empty byte array rather than an exception.
    EXPECT_TRUE(Texture2D::Create(0, 0)->EncodeToJPG().empty());
    EXPECT_TRUE(Texture2D::Create(0, 4)->EncodeToPNG().empty());
}
