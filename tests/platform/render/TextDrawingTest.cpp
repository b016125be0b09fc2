/*
 * Draws labels with a real font and judges them by their ink, the bounds and number of the pixels
 * in the text's colour. Glyph shapes depend on the font in use, so most checks allow some
 * tolerance and few ask for exact values. Drawing goes through the engine's TextRasterizer, which
 * keeps the glyphs it has rendered; some tests ask it directly whether a glyph is missing or how
 * many were rendered. The loops build a new scene for each case, so neither labels nor kept glyphs
 * pass from one case to the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "TextTestScene.h"
#include "render/TextRasterizer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/CanvasGroup.h"
#include "ui/RectMask2D.h"

using render_test::Ink;
using render_test::ScopedEnvironment;
using render_test::TextTestScene;

namespace {

constexpr engine::Rect Box{40, 50, 240, 100};

// Ink bounds name the last inked pixel while a rectangle's far edge is exclusive, hence >= on one
// side and < on the other: Box admits x from 40 to 279 and y from 50 to 149.
bool Inside(const Ink& ink, engine::Rect r) {
    return ink.x0 >= r.x && ink.x1 < r.x + r.width && ink.y0 >= r.y && ink.y1 < r.y + r.height;
}

}  // namespace

TEST(TextDrawing, InksTheTextsColourInsideItsRectAndNothingOutside) {
    struct Case {
        std::string text;
        std::string why;
    };
    const std::vector<Case> cases = {
        {"Hello, world", "Latin"},
        {"你好，说话的书", "Simplified Chinese"},
        {"說話的書，繁體", "Traditional Chinese"},
        {"Page 3 第三页 第三頁", "mixed"},
    };
    for (const auto& c : cases) {
        TextTestScene s;
        TextTestScene::AddText(*s.canvas, "Label", Box, c.text);
        const auto& picture = s.Draw();
        const Ink ink = TextTestScene::InkOf(picture, TextTestScene::Orange);
        EXPECT_GT(ink.solid, 20) << c.why;
        EXPECT_TRUE(Inside(ink, Box))
            << c.why << ": ink " << ink.x0 << "," << ink.y0 << " to " << ink.x1 << "," << ink.y1;
        // Real glyphs, not the font's missing-glyph box.
        auto* glyphs = render::TextRasterizer::Of(s.E()).Glyphs();
        // Null means that no font could be loaded; stopping here keeps the loop below from using a
        // null pointer.
        ASSERT_NE(glyphs, nullptr);
        // Asks for these characters whatever the case's text holds, so each case checks Latin and
        // both Chinese scripts.
        for (const char32_t ch : std::u32string(U"Hello说話書繁体頁"))
            EXPECT_FALSE(glyphs->Get(24, ch).missing) << static_cast<unsigned>(ch);
    }
}

TEST(TextDrawing, SimplifiedAndTraditionalFormsDrawDifferently) {
    // "说" and "說", "书" and "書": a font lacking one script would draw the same box for both.
    const auto inkOf = [](const std::string& text) {
        TextTestScene s;
        TextTestScene::AddText(*s.canvas, "Label", Box, text, 48);
        const auto& picture = s.Draw();
        // Copied because the picture belongs to the scene, which is gone when this function
        // returns.
        std::vector<engine::Color32> pixels(picture.Pixels().begin(), picture.Pixels().end());
        return pixels;
    };
    EXPECT_NE(inkOf("说书"), inkOf("說書"));
}

TEST(TextDrawing, AlignmentMovesTheInk) {
    struct Case {
        ui::TextAnchor anchor;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 top, 1 middle, 2 bottom
    };
    const std::vector<Case> cases = {
        {ui::TextAnchor::UpperLeft, 0, 0},    {ui::TextAnchor::UpperCenter, 1, 0},
        {ui::TextAnchor::UpperRight, 2, 0},   {ui::TextAnchor::MiddleLeft, 0, 1},
        {ui::TextAnchor::MiddleCenter, 1, 1}, {ui::TextAnchor::MiddleRight, 2, 1},
        {ui::TextAnchor::LowerLeft, 0, 2},    {ui::TextAnchor::LowerCenter, 1, 2},
        {ui::TextAnchor::LowerRight, 2, 2},
    };
    constexpr int size = 24;
    // right and top are exclusive edges, so the last pixels inside are right - 1 = 279 and top - 1
    // = 149.
    const float left = Box.x, right = Box.x + Box.width, bottom = Box.y, top = Box.y + Box.height;
    for (const auto& c : cases) {
        TextTestScene s;
        TextTestScene::AddText(*s.canvas, "Label", Box, "中文字", size).SetAlignment(c.anchor);
        const Ink ink = TextTestScene::InkOf(s.Draw(), TextTestScene::Orange);
        const std::string why = "anchor " + std::to_string(static_cast<int>(c.anchor));
        ASSERT_FALSE(ink.Empty()) << why;
        EXPECT_TRUE(Inside(ink, Box)) << why;
        // Three ideographs are about three ems wide, far narrower than the box.
        EXPECT_LT(ink.Width(), 4 * size) << why;
        // A glyph keeps a small margin of its own at each side, so the ink may begin up to 3
        // pixels from the edge it is aligned to.
        switch (c.column) {
            case 0:
                EXPECT_LE(ink.x0 - left, 3) << why;
                break;
            case 1:
                EXPECT_NEAR(ink.CentreX(), left + Box.width / 2, 2) << why;
                break;
            case 2:
                EXPECT_LE(right - 1 - ink.x1, 3) << why;
                break;
        }
        // Lines are higher than their ink, so the tolerance is wider here: 12 pixels at the top
        // and bottom, 6 around the middle.
        switch (c.row) {
            case 0:
                EXPECT_LE(top - 1 - ink.y1, size / 2) << why;
                break;
            case 1:
                EXPECT_NEAR(ink.CentreY(), bottom + Box.height / 2, size / 4) << why;
                break;
            case 2:
                EXPECT_LE(ink.y0 - bottom, size / 2) << why;
                break;
        }
    }
}

TEST(TextDrawing, LargerSizesGiveTallerInk) {
    struct Case {
        int size;
        float scale;
    };
    // The transform's scale counts as the size does.
    const std::vector<Case> cases = {{12, 1}, {16, 1}, {24, 1}, {32, 1}, {48, 1}, {24, 2}};
    std::vector<int> heights;
    for (const auto& c : cases) {
        TextTestScene s;
        // The rectangle is large enough for three characters at 48 pixels, about 144 wide, so
        // neither wrapping nor fitting affects the height.
        auto& label = TextTestScene::AddText(*s.canvas, "Label", {20, 20, 280, 160}, "国國A", c.size);
        label.GetTransform().SetLocalScale({c.scale, c.scale, 1});
        const Ink ink = TextTestScene::InkOf(s.Draw(), TextTestScene::Orange);
        heights.push_back(ink.Height());
        // The size that reaches the screen: 24 at scale 2 counts as 48 and needs ink between 33.6
        // and 57.6 pixels high.
        const float em = static_cast<float>(c.size) * c.scale;
        EXPECT_GT(static_cast<float>(ink.Height()), 0.7f * em) << c.size << " x" << c.scale;
        EXPECT_LT(static_cast<float>(ink.Height()), 1.2f * em) << c.size << " x" << c.scale;
    }
    // Leaves out the last entry, which is meant to match the one before it and not to be taller.
    for (std::size_t i = 1; i + 1 < heights.size(); ++i)
        EXPECT_GT(heights[i], heights[i - 1]) << cases[i].size;
    EXPECT_NEAR(heights[5], heights[4], 2) << "24 at scale 2 as 48";
}

TEST(TextDrawing, WrapsInTheRectsWidthOrOverflowsIt) {
    struct Case {
        std::string text;
        ui::HorizontalWrapMode horizontal;
        ui::VerticalWrapMode vertical;
        int minLines, maxLines;
        bool inside;
        std::string why;
    };
    // At 20 pixels the font's lines are 24 apart: three fit whole in 90.
    constexpr int size = 20;
    // At 20 pixels an ideograph is about 20 wide, so 120 holds six, and fifteen make lines of six,
    // six and three. Seven lines need 7 * 24 = 168, well over 90: Truncate has to shrink them and
    // Overflow lets them leave the rectangle.
    const engine::Rect narrow{60, 100, 120, 90};
    const std::vector<Case> cases = {
        {"one two three four five six", ui::HorizontalWrapMode::Wrap, ui::VerticalWrapMode::Truncate, 3, 4,
         true, "words wrap at spaces"},
        {"一二三四五六七八九十一二三四五", ui::HorizontalWrapMode::Wrap, ui::VerticalWrapMode::Truncate, 3, 3,
         true, "ideographs wrap between any two, six to a line"},
        {"Thunderstormcloudburst", ui::HorizontalWrapMode::Wrap, ui::VerticalWrapMode::Truncate, 2, 3, true,
         "a word wider than the rect breaks between letters"},
        {"one two three four five six", ui::HorizontalWrapMode::Overflow, ui::VerticalWrapMode::Truncate, 1,
         1, false, "overflow keeps one line that runs past the sides"},
        {"1\n2\n3\n4\n5\n6\n7", ui::HorizontalWrapMode::Wrap, ui::VerticalWrapMode::Truncate, 6, 7, true,
         "truncate draws lines too many for the rect smaller, inside it (two small lines may touch)"},
        {"1\n2\n3\n4\n5\n6\n7", ui::HorizontalWrapMode::Wrap, ui::VerticalWrapMode::Overflow, 7, 7, false,
         "vertical overflow keeps them all"},
        {"1\r\n\n3", ui::HorizontalWrapMode::Wrap, ui::VerticalWrapMode::Truncate, 2, 2, true,
         "an empty line keeps its place"},
    };
    for (const auto& c : cases) {
        TextTestScene s;
        auto& label = TextTestScene::AddText(*s.canvas, "Label", narrow, c.text, size);
        label.SetAlignment(ui::TextAnchor::UpperCenter);
        label.SetHorizontalOverflow(c.horizontal);
        label.SetVerticalOverflow(c.vertical);
        const auto& picture = s.Draw();
        const Ink ink = TextTestScene::InkOf(picture, TextTestScene::Orange);
        ASSERT_FALSE(ink.Empty()) << c.why;
        // Compared with the expected value in both directions, so overflowing text that is wrongly
        // kept inside also fails.
        EXPECT_EQ(Inside(ink, narrow), c.inside) << c.why;
        // Lines: runs of rows with ink, separated by rows without (the font's lines leave a gap; no
        // "i" or "j" whose dot would count as a line of its own).
        int lines = 0;
        bool previous = false;
        // Goes down the picture row by row. A line is counted where ink starts after a row without
        // any, so inked rows 180 to 166 and 156 to 142 with a gap between them make two.
        for (int y = TextTestScene::Height - 1; y >= 0; --y) {
            bool any = false;
            // Text is the only thing drawn on the black screen, so any red at all counts as ink,
            // faint edges included.
            for (int x = 0; x < TextTestScene::Width && !any; ++x) any = picture.Pixel(x, y).r != 0;
            if (any && !previous) ++lines;
            previous = any;
        }
        EXPECT_GE(lines, c.minLines) << c.why;
        EXPECT_LE(lines, c.maxLines) << c.why;
    }
}

TEST(TextDrawing, FollowsGroupAlphaAndMasks) {
    TextTestScene s;
    auto& group = s.canvas->CreateChild("Group");
    group.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    TextTestScene::AddText(group, "Half", {0, 100, 320, 100}, "国国国", 40, {1, 1, 1, 1});
    auto& masked = TextTestScene::AddRect(*s.canvas, "Masked", {100, 0, 40, 100});
    masked.AddComponent<ui::RectMask2D>();
    auto& wide =
        TextTestScene::AddText(masked, "Wide", {-100, 0, 240, 100}, "国国国国国国", 40, {1, 1, 1, 1});
    // The text starts at 100 - 100 = 0 and six ideographs of 40 pixels reach about 240, beyond
    // both sides of the mask. Both bounds checked below therefore depend on the clipping.
    wide.SetAlignment(ui::TextAnchor::MiddleLeft);

    const auto& picture = s.Draw();
    // Each label is measured in its own half of the screen, so the white one below cannot affect
    // the grey one.
    const Ink half = TextTestScene::InkOf(picture, {128, 128, 128, 255}, engine::Rect{0, 100, 320, 100});
    EXPECT_GT(half.solid, 20);
    int brightest = 0;
    for (int y = 100; y < 200; ++y)
        for (int x = 0; x < 320; ++x) brightest = std::max<int>(brightest, picture.Pixel(x, y).r);
    // A group that is ignored would give 255, and an alpha applied twice about 64.
    EXPECT_EQ(brightest, 128) << "a full white pixel at half alpha";
    const Ink clipped = TextTestScene::InkOf(picture, {255, 255, 255, 255}, engine::Rect{0, 0, 320, 100});
    EXPECT_GT(clipped.solid, 20);
    EXPECT_GE(clipped.x0, 100);
    // The mask's last column is 100 + 40 - 1 = 139.
    EXPECT_LE(clipped.x1, 139);
}

TEST(TextDrawing, TextsThatCannotShowDrawNothing) {
    TextTestScene s;
    auto& off = TextTestScene::AddText(*s.canvas, "Off", Box, "国");
    off.SetEnabled(false);
    TextTestScene::AddText(*s.canvas, "Hidden", Box, "国").GameObject().SetActive(false);
    TextTestScene::AddText(*s.canvas, "Clear", Box, "国", 24, {1, 1, 1, 0});
    TextTestScene::AddText(*s.canvas, "Flat", Box, "国").GetTransform().SetLocalScale({1, 0, 1});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Ordered comparisons with NaN are false, so a check that only rejects values outside a range
    // lets it through; such a label must still draw nothing.
    TextTestScene::AddText(*s.canvas, "NotANumber", Box, "国").GetTransform().SetLocalScale({nan, nan, 1});
    // These positions are finite but far beyond what an int holds, and C++ leaves that conversion
    // undefined, so they have to be ruled out before they become pixel positions.
    for (const float far : {1e30f, -1e30f}) {
        auto& away = TextTestScene::AddText(*s.canvas, "FarAway", Box, "国国国国国国国国国国国国国国");
        // With overflow in both directions the rectangle does not limit the text, so only its
        // position keeps it off the screen.
        away.SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
        away.SetVerticalOverflow(ui::VerticalWrapMode::Overflow);
        away.GetTransform().SetAnchoredPosition({far, Box.y});
    }
    TextTestScene::AddText(*s.canvas, "Empty", Box, "");
    EXPECT_TRUE(TextTestScene::InkOf(s.Draw(), TextTestScene::Orange).Empty());
}

TEST(TextDrawing, RendersEachGlyphOnce) {
    TextTestScene s;
    TextTestScene::AddText(*s.canvas, "A", {0, 0, 320, 100}, "你好你好 Hello");
    TextTestScene::AddText(*s.canvas, "B", {0, 100, 320, 100}, "Hello 你好");
    s.Draw();
    const auto* glyphs = render::TextRasterizer::Of(s.E()).Glyphs();
    ASSERT_NE(glyphs, nullptr);
    // 你 好 space H e l o
    EXPECT_EQ(glyphs->RenderedCount(), 7);
    // Drawing again must find all seven glyphs kept, including those that both labels share.
    s.Draw();
    s.Draw();
    EXPECT_EQ(glyphs->RenderedCount(), 7);
    // Another size is another set of glyphs.
    TextTestScene::AddText(*s.canvas, "C", {0, 0, 320, 50}, "你好", 30);
    s.Draw();
    // The two characters at 30 pixels add 2 to the 7, and the earlier glyphs are not rendered
    // again.
    EXPECT_EQ(glyphs->RenderedCount(), 9);
}

TEST(TextDrawing, BadUtf8DrawsReplacementsWithoutCrashing) {
    // Some of these end in the middle of a character, where reading on for the rest would leave
    // the string. The one with a NUL passes its length of 10, because the constructor without a
    // length would stop at "nul".
    const std::vector<std::string> texts = {
        "\xff\xfe",
        "abc\xe4\xbd",
        "\xc0\xaf overlong",
        "\xed\xa0\x80 surrogate",
        "\xf4\x90\x80\x80 too high",
        "\x80\x80\x80",
        std::string("nul\0inside", 10),
        "\xe4\xbd\xa0\xe5",
    };
    for (const auto& text : texts) {
        TextTestScene s;
        TextTestScene::AddText(*s.canvas, "Label", Box, text);
        const Ink ink = TextTestScene::InkOf(s.Draw(), TextTestScene::Orange);
        // Bad bytes must show as something: a text made of nothing else still leaves ink.
        EXPECT_FALSE(ink.Empty());
        EXPECT_TRUE(Inside(ink, Box));
    }
}

TEST(TextDrawing, MissingGlyphsDrawTheFontsBox) {
    TextTestScene s;
    // U+0378 is unassigned: no font has it.
    TextTestScene::AddText(*s.canvas, "Label", Box, "\xcd\xb8", 40);
    const Ink ink = TextTestScene::InkOf(s.Draw(), TextTestScene::Orange);
    EXPECT_GT(ink.count, 20);
    // Asks for the same size as the label, since glyphs are kept for each size separately.
    EXPECT_TRUE(render::TextRasterizer::Of(s.E()).Glyphs()->Get(40, U'\u0378').missing);
}

TEST(TextDrawing, AMissingFontIsOneErrorLineAndNoText) {
    testing_support::TempDir dir;
    const std::string notAFont = (dir.Path() / "notes.ttf").string();
    // The temporary stream closes at the end of this statement, so the content is in the file
    // before the font is opened.
    std::ofstream(notAFont) << "not a font";
    struct Case {
        std::string path;
        std::string why;
    };
    const std::vector<Case> cases = {
        {(dir.Path() / "missing.ttf").string(), "no such file"},
        {notAFont, "a file that is not a font"},
        {dir.Path().string(), "a folder"},
    };
    for (const auto& c : cases) {
        TextTestScene s;
        TextTestScene::AddText(*s.canvas, "Label", Box, "Hello 你好");
        TextTestScene::AddImage(*s.canvas, "After", {0, 0, 10, 10}, {0, 0, 1, 1});
        // Set after the label is made but before the first draw, which is when the font is looked
        // up. It lasts until the end of this round of the loop.
        const ScopedEnvironment font("VEXO_FONT_PATH", c.path);
        testing_support::LogCapture log;
        const auto& picture = s.Draw();
        // The second draw must not report the failure again: one line is expected for both.
        s.Draw();
        ASSERT_EQ(log.Lines().size(), 1u) << c.why;
        // Searching backwards from position 0 can only match at the start, so a result of 0 means
        // the line begins with this text.
        EXPECT_EQ(log.Lines()[0].rfind("Error: Texts are not drawn: ", 0), 0u) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(c.path), std::string::npos) << log.Lines()[0];
        // The message names the setting as well as the path, so whoever reads the log knows what
        // to change.
        EXPECT_NE(log.Lines()[0].find("VEXO_FONT_PATH"), std::string::npos) << log.Lines()[0];
        EXPECT_TRUE(TextTestScene::InkOf(picture, TextTestScene::Orange, Box).Empty()) << c.why;
        // The rest of the screen is still drawn.
        EXPECT_EQ(picture.Pixel(5, 5), (engine::Color32{0, 0, 255, 255})) << c.why;
        EXPECT_EQ(render::TextRasterizer::Of(s.E()).Glyphs(), nullptr);
    }
}
