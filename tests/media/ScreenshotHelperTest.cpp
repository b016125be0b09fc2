/*
 * Checks the picture code from the crop arithmetic up through resampling and merging to the
 * capture of a rendered frame. Small cases worked out by hand pin the formulas; noise textures
 * then compare the fast code byte for byte with plain reference versions, and the individual code
 * paths are run directly against the same references. Row 0 is the bottom row, so y counts upwards
 * in crops, overlays and screenshots alike. The pixel tests need no engine, but a capture does,
 * since its picture arrives through a callback at the end of a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "engine/SceneObject.h"
#include "media/extension/TextureExtension.h"
#include "media/helper/CenterCrop.h"
#include "media/helper/ScreenshotHelper.h"
#include "media/helper/TextureMerge.h"
#include "media/helper/TextureResample.h"
#include "support/ImageReference.h"
#include "support/TestEngine.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

using image_test::MakeTexture;
using image_test::NoiseTexture;
using testing_support::PlainMerge;
using testing_support::PlainResampleAndCrop;
using vexo::helper::CenterCrop;
using vexo::helper::ScreenshotHelper;
using vexo::helper::TextureResample;

namespace {

using Format = engine::TextureFormat;

// How many pixels of `a` differ from those of `b` (of the same count).
int Differing(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b) {
    // The loop runs over the first vector and indexes the second with it, so callers compare the
    // sizes first. A count keeps a failure message short where comparing the vectors would print
    // thousands of pixels.
    int differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] == b[i] ? 0 : 1;
    return differing;
}

engine::Color32 At(const engine::Texture2D& t, int x, int y) {
    // Pixels are stored row by row from the bottom, so (x, y) is at y times the width plus x. Both
    // must lie inside the texture.
    return t.GetPixels32()[static_cast<std::size_t>(y * t.Width() + x)];
}

// Source pixels that name their own position: x in red (low byte) and green (high byte), y in
// blue and alpha.
engine::Color32 Position(int x, int y) {
    // For example, x = 1678 is 6 x 256 + 142, giving red 142 and green 6, and y = 555 is 2 x 256 +
    // 43, giving blue 43 and alpha 2. The texture must keep its alpha, or the high byte of y is
    // lost.
    return {static_cast<std::uint8_t>(x & 255), static_cast<std::uint8_t>(x >> 8),
            static_cast<std::uint8_t>(y & 255), static_cast<std::uint8_t>(y >> 8)};
}

}  // namespace

TEST(CenterCrop, CropsTheSidesOrTheTopAndBottom) {
    struct Case {
        std::string name;
        int sw, sh, tw, th;
        float scale;
        int cropX, cropY;
    };
    // In these cases the scale is the larger of the two target-to-source ratios, so the source
    // covers the target and the excess is cut evenly. For 1920 x 1080 the ratios are 0.533 and
    // 0.711; 1024 / 0.711 is 1440 source columns, and (1920 - 1440) / 2 = 240. In the last case 4
    // / 0.06 = 66.67 columns leave 17.17 at each side, cut down to 17.
    const std::vector<Case> cases = {
        {"equal aspects: no crop", 2048, 1536, 1024, 768, 0.5f, 0, 0},
        {"wider source: the sides", 1920, 1080, 1024, 768, 768.0f / 1080.0f, 240, 0},
        {"taller source: top and bottom", 1080, 1920, 1024, 768, 1024.0f / 1080.0f, 0, 555},
        {"crop offset truncated", 101, 50, 4, 3, 3.0f / 50.0f, 17, 0},
    };
    for (const auto& c : cases) {
        const CenterCrop crop(c.sw, c.sh, c.tw, c.th);
        // Compared exactly: the expected values are the same float divisions. A scale off by one
        // bit could shift the sampling positions derived from it.
        EXPECT_EQ(crop.Scale(), c.scale) << c.name;
        EXPECT_EQ(crop.CropX(), c.cropX) << c.name;
        EXPECT_EQ(crop.CropY(), c.cropY) << c.name;
        // One sample per target column and row, worked out once and shared by the whole picture.
        EXPECT_EQ(crop.Columns().size(), static_cast<std::size_t>(c.tw)) << c.name;
        EXPECT_EQ(crop.Rows().size(), static_cast<std::size_t>(c.th)) << c.name;
    }
}

TEST(CenterCrop, SamplesWithoutHalfPixelOffsetAndRepeatTheEdges) {
    struct Case {
        std::string name;
        int crop, index;
        float scale;
        int size;
        int i0, i1;
        float fraction;
    };
    // The source position is crop + index / scale; its whole part is the first pixel and the rest
    // is the weight of the next. So 240 + 1023 / 0.7111 = 1678.59 mixes pixels 1678 and 1679. At 6
    // / 1.75 = 3.43 in a source of 4 the neighbour would be pixel 4, so pixel 3 stands for both.
    const std::vector<Case> cases = {
        {"first output column reads the crop column", 240, 0, 768.0f / 1080.0f, 1920, 240, 241, 0.0f},
        {"last output column falls between two", 240, 1023, 768.0f / 1080.0f, 1920, 1678, 1679,
         240.0f + 1023.0f / (768.0f / 1080.0f) - 1678.0f},
        {"half scale reads every other pixel", 0, 511, 0.5f, 2048, 1022, 1023, 0.0f},
        {"the last pixel repeats itself", 0, 6, 7.0f / 4.0f, 4, 3, 3, 6.0f / (7.0f / 4.0f) - 3.0f},
        {"beyond the source: the last pixel, no fraction", 0, 10, 1.0f, 5, 4, 4, 0.0f},
    };
    for (const auto& c : cases) {
        const CenterCrop::Sample s = CenterCrop::At(c.crop, c.index, c.scale, c.size);
        EXPECT_EQ(s.i0, c.i0) << c.name;
        EXPECT_EQ(s.i1, c.i1) << c.name;
        EXPECT_EQ(s.fraction, c.fraction) << c.name;
    }
    // The exact checks repeat the arithmetic in their expected values; this one compares with a
    // plain number, so a mistake common to both would show.
    EXPECT_NEAR(CenterCrop::At(240, 1023, 768.0f / 1080.0f, 1920).fraction, 0.59f, 0.005f);
}

TEST(ResampleAndCrop, ReadsTheSourcePixelsOfTheCropCases) {
    struct Probe {
        int x, y;
        engine::Color32 expected;
    };
    struct Case {
        std::string name;
        int sw, sh;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        // Equal aspects: output (x, y) is source (2x, 2y) exactly.
        {"2048 x 1536",
         2048,
         1536,
         {{0, 0, Position(0, 0)}, {1, 1, Position(2, 2)}, {1023, 767, Position(2046, 1534)}}},
        // Wider: column 0 reads column 240; column 1023 reads x = 1678.59, between 1678 and 1679
        // (red 142.59 truncated to 142, green the 6 they share).
        {"1920 x 1080", 1920, 1080, {{0, 0, Position(240, 0)}, {1023, 0, Position(1678, 0)}}},
        // Taller: row 0 reads row 555.
        {"1080 x 1920", 1080, 1920, {{0, 0, Position(0, 555)}}},
    };
    for (const auto& c : cases) {
        // RGBA32 because the pattern uses all four channels. In the tall case the expected alpha
        // is 2, which also shows that alpha is resampled and not set to opaque.
        const auto source = MakeTexture(c.sw, c.sh, Format::RGBA32, Position);
        const auto out = ScreenshotHelper::ResampleAndCrop(*source, 1024, 768);
        ASSERT_EQ(out->Width(), 1024) << c.name;
        ASSERT_EQ(out->Height(), 768) << c.name;
        EXPECT_EQ(out->Format(), Format::RGBA32) << c.name;
        // The result carries smaller mip levels and has been applied at least once, whereas a raw
        // screenshot below has a single level.
        EXPECT_GT(out->MipmapCount(), 1) << c.name;
        EXPECT_GE(out->ApplyCount(), 1) << c.name;
        for (const auto& p : c.probes)
            EXPECT_EQ(At(*out, p.x, p.y), p.expected) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(ResampleAndCrop, TruncatesEachChannelAndKeepsInsideTheSource) {
    // Source 2 x 1, target 20 x 10 (equal aspects, scale 10): output column 9 reads x = 0.9,
    // 0.1 x 254 + 0.9 x 255 = 254.9, truncated to 254 (rounding would give 255). The last
    // columns and every row repeat the source's last column and only row.
    const auto source = MakeTexture(2, 1, Format::RGBA32, [](int x, int) {
        return x == 0 ? engine::Color32{254, 0, 10, 255} : engine::Color32{255, 100, 20, 255};
    });
    const auto out = ScreenshotHelper::ResampleAndCrop(*source, 20, 10);
    EXPECT_EQ(At(*out, 9, 0).r, 254);
    // Column 19 falls at x = 1.9 and row 9 at y = 0.9, both past the last pixel's start, so the
    // neighbour is the pixel itself and the colour comes through unmixed.
    EXPECT_EQ(At(*out, 19, 9), (engine::Color32{255, 100, 20, 255}));
    EXPECT_EQ(At(*out, 0, 9), (engine::Color32{254, 0, 10, 255}));
}

TEST(ResampleAndCrop, MatchesThePlainFormulaOnOddSizes) {
    struct Case {
        int sw, sh;
        Format format;
        int tw, th;
    };
    // Enlarging, shrinking, equal and differing aspects, and a single-pixel source. The odd widths
    // leave pixels over at the end of a row when a path works on several at a time.
    const std::vector<Case> cases = {
        {37, 23, Format::RGBA32, 16, 11},
        {23, 37, Format::RGB24, 16, 11},
        {101, 57, Format::RGB24, 64, 47},
        {13, 7, Format::ARGB32, 31, 17},
        {3, 5, Format::RGBA32, 7, 7},
        {1, 1, Format::RGB24, 5, 3},
        {17, 17, Format::RGBA32, 9, 13},
        {99, 33, Format::RGBA32, 33, 11},
        {64, 48, Format::RGB24, 33, 25},
        // A screen capture cut to the greeting card's shape, at a quarter of the size each way.
        {480, 270, Format::RGB24, 256, 192},
        {270, 480, Format::RGBA32, 256, 192},
    };
    unsigned seed = 1;
    for (const auto& c : cases) {
        // A different seed for each case gives different noise, and fixed seeds make a failure
        // repeatable.
        const auto source = NoiseTexture(c.sw, c.sh, c.format, seed++);
        const auto before = source->GetPixels32();
        const auto fast = ScreenshotHelper::ResampleAndCrop(*source, c.tw, c.th)->GetPixels32();
        // The reference result, against which both the public call and the single paths are held,
        // without any tolerance.
        const auto plain = PlainResampleAndCrop(*source, c.tw, c.th);
        ASSERT_EQ(fast.size(), plain.size());
        EXPECT_EQ(Differing(fast, plain), 0) << c.sw << "x" << c.sh << " -> " << c.tw << "x" << c.th;
        // Every path this machine has, the portable loop that machines without a vector unit run
        // among them.
        for (const auto path : TextureResample::Paths()) {
            // The path writes straight into the texture's raw bytes, so the texture must already
            // have the target size and the crop must be computed for the same sizes.
            engine::Texture2D out(c.tw, c.th);
            TextureResample::Run(path, *source, CenterCrop(c.sw, c.sh, c.tw, c.th), c.tw,
                                 out.RawData().data());
            EXPECT_EQ(Differing(out.GetPixels32(), plain), 0)
                << c.sw << "x" << c.sh << " -> " << c.tw << "x" << c.th << " on path "
                << static_cast<int>(path);
        }
        // Checked after the public call and the direct runs together: none of them may write to
        // the source.
        EXPECT_EQ(source->GetPixels32(), before);
    }
}

TEST(ResampleAndCrop, RefusesEmptySizes) {
    const auto source = NoiseTexture(4, 4, Format::RGBA32, 7);
    const auto empty = engine::Texture2D::Create(0, 0);
    // Width and height are tried separately, a zero in one and a negative number in the other,
    // each beside a valid partner. An empty source is refused too, since it has no edge pixel to
    // repeat.
    EXPECT_THROW(ScreenshotHelper::ResampleAndCrop(*source, 0, 10), std::invalid_argument);
    EXPECT_THROW(ScreenshotHelper::ResampleAndCrop(*source, 10, -1), std::invalid_argument);
    EXPECT_THROW(ScreenshotHelper::ResampleAndCrop(*empty, 10, 10), std::invalid_argument);
}

TEST(MergeTextures, LaysTheOverlayOverTheBackground) {
    struct Case {
        std::string name;
        engine::Color32 background;
        Format backgroundFormat;
        engine::Color32 overlay;
        engine::Color32 expected;
    };
    // The formula is background x (1 - overlay alpha) + overlay colour, with the alpha of the
    // result set to 255. An overlay alpha of 102 is 0.4 and one of 51 is 0.2. In the last case red
    // would be 160 + 200 = 360 and is held at 255, while green and blue stay at 160. The first
    // case shows that the background's own alpha is ignored.
    const std::vector<Case> cases = {
        {"transparent black overlay: the background, opaque",
         {10, 20, 30, 0},
         Format::RGBA32,
         {0, 0, 0, 0},
         {10, 20, 30, 255}},
        {"opaque overlay: the overlay, opaque",
         {10, 20, 30, 255},
         Format::RGB24,
         {200, 100, 50, 255},
         {200, 100, 50, 255}},
        // 200 x (1 - 0.4) + 40 = 160; 0 x 0.6 + 40 = 40; 100 x 0.6 + 0 = 60.
        {"half-covering overlay: its colour is added as it is",
         {200, 0, 100, 255},
         Format::RGB24,
         {40, 40, 0, 102},
         {160, 40, 60, 255}},
        {"the sum is limited to 1",
         {200, 200, 200, 255},
         Format::RGBA32,
         {200, 0, 0, 51},
         {255, 160, 160, 255}},
    };
    for (const auto& c : cases) {
        const auto background = MakeTexture(3, 2, c.backgroundFormat, [&](int, int) { return c.background; });
        // ARGB32 stores its channels in another order than the RGBA32 result, so a merge that
        // copied bytes without converting would mix up the colours.
        const auto overlay = MakeTexture(3, 2, Format::ARGB32, [&](int, int) { return c.overlay; });
        const auto out = ScreenshotHelper::MergeTextures(*background, *overlay);
        EXPECT_EQ(out->Width(), 3) << c.name;
        EXPECT_EQ(out->Height(), 2) << c.name;
        EXPECT_EQ(out->Format(), Format::RGBA32) << c.name;
        EXPECT_GT(out->MipmapCount(), 1) << c.name;
        EXPECT_GE(out->ApplyCount(), 1) << c.name;
        for (const auto& p : out->GetPixels32()) EXPECT_EQ(p, c.expected) << c.name;
    }
}

TEST(MergeTextures, OverlayOfAnotherSizeIsReadInsideItsOwnBounds) {
    // The overlay's pixels name their own position; the background is grey.
    const auto background = MakeTexture(9, 7, Format::RGB24, [](int, int) {
        return engine::Color32{50, 50, 50, 255};
    });
    const auto small = MakeTexture(4, 3, Format::RGBA32, [](int x, int y) {
        return engine::Color32{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255};
    });
    const auto out = ScreenshotHelper::MergeTextures(*background, *small);
    ASSERT_EQ(out->Width(), 9);
    ASSERT_EQ(out->Height(), 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            // The top-right 4 x 3 corner (x >= 5, y >= 4) is the overlay, from its own (0, 0).
            const bool covered = x >= 5 && y >= 4;
            const engine::Color32 expected = covered
                                                 ? engine::Color32{static_cast<std::uint8_t>(x - 5),
                                                                   static_cast<std::uint8_t>(y - 4), 0, 255}
                                                 : engine::Color32{50, 50, 50, 255};
            EXPECT_EQ(At(*out, x, y), expected) << x << "," << y;
        }

    // A larger overlay covers everything with its own top-right part.
    const auto large = MakeTexture(12, 9, Format::RGBA32, [](int x, int y) {
        return engine::Color32{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255};
    });
    // The same rule with a negative offset: 9 - 12 = -3 and 7 - 9 = -2, so output (0, 0) reads
    // overlay (3, 2) and output (8, 6) reads its last pixel, (11, 8).
    const auto covered = ScreenshotHelper::MergeTextures(*background, *large);
    EXPECT_EQ(At(*covered, 0, 0), (engine::Color32{3, 2, 0, 255}));
    EXPECT_EQ(At(*covered, 8, 6), (engine::Color32{11, 8, 0, 255}));

    // An empty overlay leaves the background.
    const auto none = ScreenshotHelper::MergeTextures(*background, *engine::Texture2D::Create(0, 0));
    EXPECT_EQ(At(*none, 8, 6), (engine::Color32{50, 50, 50, 255}));
}

TEST(MergeTextures, MatchesThePlainFormulaOnOddSizes) {
    struct Case {
        int bw, bh;
        Format backgroundFormat;
        int ow, oh;
        Format overlayFormat;
    };
    // Equal sizes come first, then overlays that are smaller both ways, wider but shorter, and
    // narrower but taller. The last two need the offset worked out separately for each axis.
    const std::vector<Case> cases = {
        {37, 23, Format::RGB24, 37, 23, Format::ARGB32}, {37, 23, Format::RGBA32, 37, 23, Format::RGBA32},
        {31, 17, Format::RGB24, 31, 17, Format::RGB24},  {29, 19, Format::RGBA32, 11, 7, Format::RGBA32},
        {13, 11, Format::RGB24, 21, 5, Format::ARGB32},  {7, 9, Format::RGBA32, 3, 15, Format::RGB24},
    };
    unsigned seed = 100;
    for (const auto& c : cases) {
        // Background and overlay take separate seeds, so that they are not the same noise and a
        // mix-up of the two inputs shows.
        const auto background = NoiseTexture(c.bw, c.bh, c.backgroundFormat, seed++);
        const auto overlay = NoiseTexture(c.ow, c.oh, c.overlayFormat, seed++);
        const auto before = overlay->GetPixels32();
        const auto fast = ScreenshotHelper::MergeTextures(*background, *overlay)->GetPixels32();
        engine::Texture2D portable(c.bw, c.bh);
        // The portable loop is called directly, because the public call may take a faster path on
        // this machine and leave it untested.
        vexo::helper::TextureMerge::RunScalar(*background, *overlay, portable.RawData().data());
        const auto portablePixels = portable.GetPixels32();
        const auto plain = PlainMerge(*background, *overlay);
        ASSERT_EQ(fast.size(), plain.size());
        int differing = 0, portableDiffering = 0;
        for (std::size_t i = 0; i < fast.size(); ++i) {
            differing += fast[i] == plain[i] ? 0 : 1;
            portableDiffering += portablePixels[i] == plain[i] ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << c.bw << "x" << c.bh << " with " << c.ow << "x" << c.oh;
        EXPECT_EQ(portableDiffering, 0) << c.bw << "x" << c.bh << " with " << c.ow << "x" << c.oh;
        EXPECT_EQ(overlay->GetPixels32(), before);
    }
}

TEST(MergeTextures, MatchesThePlainFormulaForEveryChannelValueAndAlpha) {
    // Every background byte (the column) under every overlay alpha (the row) with every overlay
    // byte: 86 merges of three overlay bytes each, one a channel.
    const auto background = MakeTexture(256, 256, Format::RGBA32, [](int x, int) {
        const auto b = static_cast<std::uint8_t>(x);
        return engine::Color32{b, b, b, 0};
    });
    // 86 x 3 = 258 covers all 256 byte values; the last round holds 255 and then wraps to 0 and 1.
    // Red sees only the multiples of 3, so the coverage rests on the three channels sharing one
    // formula. Colours brighter than their alpha occur as well, which exercises the limit at 255.
    for (int k = 0; k < 86; ++k) {
        const auto overlay = MakeTexture(256, 256, Format::RGBA32, [k](int, int y) {
            return engine::Color32{static_cast<std::uint8_t>(3 * k), static_cast<std::uint8_t>(3 * k + 1),
                                   static_cast<std::uint8_t>((3 * k + 2) % 256),
                                   static_cast<std::uint8_t>(y)};
        });
        const auto plain = PlainMerge(*background, *overlay);
        const auto fast = ScreenshotHelper::MergeTextures(*background, *overlay)->GetPixels32();
        engine::Texture2D portable(256, 256);
        vexo::helper::TextureMerge::RunScalar(*background, *overlay, portable.RawData().data());
        // Stops at the first round that differs, since later rounds would likely fail in the same
        // way.
        ASSERT_EQ(fast, plain) << "overlay bytes from " << 3 * k;
        ASSERT_EQ(portable.GetPixels32(), plain) << "overlay bytes from " << 3 * k;
    }
}

TEST(TextureExtension, ToSpriteCoversTheTexturePivotedAtItsCentre) {
    const auto texture = engine::Texture2D::Create(1024, 768);
    const auto sprite = vexo::extension::TextureExtension::ToSprite(texture);
    // The sprite refers to the texture it was given and not to a copy. At 100 pixels per unit,
    // 1024 x 768 pixels measure 10.24 x 7.68 units.
    EXPECT_EQ(sprite->Texture(), texture);
    EXPECT_EQ(sprite->Rect(), (engine::Rect{0, 0, 1024, 768}));
    EXPECT_EQ(sprite->NormalizedPivot(), glm::vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->PixelsPerUnit(), 100);
    EXPECT_FLOAT_EQ(sprite->BoundsSize().x, 10.24f);
    EXPECT_FLOAT_EQ(sprite->BoundsSize().y, 7.68f);
}

namespace {

// A small screen with a canvas and a red box in its bottom-left corner.
struct ScreenshotScene {
    ScreenshotScene() {
        t->GetScreen().SetSize(40, 30);
        auto& canvas = t->CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>().FitToScreen();
        auto& box = canvas.CreateChild("Box");
        box.GetTransform().SetPivot({0, 0});
        box.GetTransform().SetSizeDelta({10, 10});
        image = &box.AddComponent<ui::Image>();
        image->SetColor({1, 0, 0, 1});
        t.Step();
    }
    testing_support::TestEngine t;
    ui::Image* image = nullptr;
};

}  // namespace

TEST(TakeScreenshot, CapturesTheWholeScreenAtTheEndOfTheFrame) {
    ScreenshotScene s;
    std::vector<std::shared_ptr<engine::Texture2D>> shots;
    long shotFrame = -1;
    // Asked for during a frame's update: the capture comes at that frame's end, once.
    s.t->Post(engine::Phase::Update, [&] {
        ScreenshotHelper::TakeScreenshot([&](std::shared_ptr<engine::Texture2D> texture) {
            shots.push_back(std::move(texture));
            shotFrame = s.t->GetTime().frameCount();
        });
        // The request returns with no picture yet: the frame is still being updated, and a capture
        // now would miss what the rest of it changes.
        EXPECT_TRUE(shots.empty());
    });
    s.t.Step();
    // Read before further steps, so this is the number of the frame in which the capture was asked
    // for. The three extra frames then show that one request yields one picture.
    const long frame = s.t->GetTime().frameCount();
    s.t.Step(3);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shotFrame, frame);
    const auto& shot = *shots[0];
    EXPECT_EQ(shot.Width(), 40);
    EXPECT_EQ(shot.Height(), 30);
    EXPECT_EQ(shot.Format(), Format::RGB24);
    EXPECT_EQ(shot.MipmapCount(), 1);
    EXPECT_GE(shot.ApplyCount(), 1);
    EXPECT_EQ(At(shot, 0, 0), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(At(shot, 9, 9), (engine::Color32{255, 0, 0, 255}));
    // Column 10 is the first beside the ten-pixel box and shows the black behind it. RGB24 holds
    // no alpha, so pixels read back as opaque.
    EXPECT_EQ(At(shot, 10, 0), (engine::Color32{0, 0, 0, 255}));
}

TEST(TakeScreenshot, LeavesOutUiHiddenJustBefore) {
    ScreenshotScene s;
    std::shared_ptr<engine::Texture2D> shot;
    // Between frames: the capture is of the next frame.
    s.image->GameObject().SetActive(false);
    ScreenshotHelper::TakeScreenshot(
        [&](std::shared_ptr<engine::Texture2D> texture) { shot = std::move(texture); });
    // A single step has to be enough both to drop the hidden box from the picture and to deliver
    // it. The corner that was red in the scene is then black.
    s.t.Step();
    ASSERT_TRUE(shot);
    EXPECT_EQ(At(*shot, 0, 0), (engine::Color32{0, 0, 0, 255}));
}
