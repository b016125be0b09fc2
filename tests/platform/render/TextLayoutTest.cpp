/*
 * Checks how a text is broken into lines, aligned, shrunk and cut, using a real font found on the
 * machine. The fixture opens that font into one glyph cache, and each test lays its text out
 * through it. Most expectations are the characters of each line, which the fixture recovers by
 * matching placed glyphs to the text. Rectangles are built from the font's own measures where an
 * exact fit matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "render/FontLibrary.h"
#include "render/FontLocator.h"
#include "render/GlyphCache.h"
#include "render/TextLayout.h"
#include "render/Utf8.h"

namespace {

constexpr int Size = 20;

class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        const auto found = render::FontLocator::Locate(std::nullopt);
        // A fatal failure here makes the framework skip the test body, so no test dereferences an
        // empty cache.
        ASSERT_TRUE(found.font) << found.error;
        glyphs.emplace(
            render::FontFace(render::FontLibrary::Create(), found.font->path, found.font->faceIndex));
    }

    // The characters of each line, top first, as the layout placed them ("…" for an ellipsis).
    std::vector<std::u32string> Lines(const std::string& text, render::TextPlacement placement,
                                      int size = Size) {
        const std::u32string characters = render::DecodeUtf8(text);
        const auto arranged = render::TextLayout::Arrange(*glyphs, characters, size, placement);
        // The layout may have chosen a smaller size than asked for, and glyphs have to be looked
        // up at that size for their addresses to match.
        const int drawn = arranged.pixelSize;
        // Placed glyphs come in reading order; match each back to its character by glyph.
        std::map<int, std::u32string, std::greater<>> byBaseline;
        // Index of the first character not yet matched. It only moves forward, passing over what
        // the layout dropped: in "aa bb" the glyph of the first b skips the space at 2 and matches
        // at 3.
        std::size_t next = 0;
        for (const auto& p : arranged.glyphs) {
            // Tested before the search: an ellipsis the layout added is not in the text, so
            // looking for it would run to the end and lose the glyphs after it.
            if (p.glyph == &glyphs->Get(drawn, U'\u2026')) {
                byBaseline[p.baseline] += U'\u2026';
                continue;
            }
            while (next < characters.size() && &glyphs->Get(drawn, characters[next]) != p.glyph) ++next;
            if (next < characters.size()) byBaseline[p.baseline] += characters[next++];
        }
        std::vector<std::u32string> lines;
        // The map is ordered from the highest baseline down, and y points up, so the top line
        // comes first. A line without glyphs has no entry.
        for (auto& [baseline, line] : byBaseline) lines.push_back(line);
        return lines;
    }

    std::optional<render::GlyphCache> glyphs;
};

}  // namespace

TEST_F(TextLayoutTest, BreaksLinesWhereTheyMayBreak) {
    // Ideographs of this font are 20 pixels wide at 20 pixels; Latin letters about half that.
    ASSERT_EQ(glyphs->Get(Size, U'你').advance, 20);
    const auto a = static_cast<float>(glyphs->Get(Size, U'a').advance);
    struct Case {
        std::string text;
        float width;
        std::vector<std::u32string> expected;
        std::string why;
    };
    // In the comma case 你好 would fill the 40 pixels, but the comma would then start the next line,
    // so 好 moves down with it.
    const std::vector<Case> cases = {
        {"你好世界", 200, {U"你好世界"}, "fits on one line"},
        {"你好世界", 40, {U"你好", U"世界"}, "between any two ideographs"},
        {"你好，世界", 40, {U"你", U"好，", U"世界"}, "a comma never starts a line"},
        {"你「好」", 60, {U"你", U"「好」"}, "an opening bracket never ends a line"},
        {"aa bb", 30, {U"aa", U"bb"}, "at the space, which is dropped"},
        {"aa   bb", 30, {U"aa", U"bb"}, "every space at the break is dropped"},
        {"aaaaaa", 3 * a, {U"aaa", U"aaa"}, "a long word between its letters"},
        {"ab你好", 50, {U"ab你", U"好"}, "between a letter and an ideograph"},
        {"a\nb", 200, {U"a", U"b"}, "a line feed"},
        {"a\r\nb", 200, {U"a", U"b"}, "a carriage return and a line feed"},
    };
    for (const auto& c : cases) {
        // The height leaves room for every case's lines, so only the width decides the breaks.
        const render::TextPlacement placement{{0, 0, c.width, 200}, ui::TextAnchor::UpperLeft};
        EXPECT_EQ(Lines(c.text, placement), c.expected) << c.why;
    }
}

TEST_F(TextLayoutTest, AlignsLinesByTheirWidthWithoutTrailingSpaces) {
    struct Case {
        ui::TextAnchor anchor;
        int x;
    };
    // "你 " in a 100-pixel line: 20 wide without its space.
    const std::vector<Case> cases = {
        {ui::TextAnchor::UpperLeft, 10}, {ui::TextAnchor::UpperCenter, 50}, {ui::TextAnchor::UpperRight, 90}};
    for (const auto& c : cases) {
        const render::TextPlacement placement{{10, 0, 100, 100}, c.anchor};
        const auto placed = render::TextLayout::Arrange(*glyphs, U"你 ", Size, placement).glyphs;
        ASSERT_FALSE(placed.empty());
        EXPECT_EQ(placed[0].x, c.x) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, ATextThatDoesNotFitIsDrawnSmallerThenCutWithAnEllipsis) {
    const render::LineMetrics m = glyphs->Metrics(Size);
    // The height of a single line; each further line adds lineHeight, so three lines need oneLine
    // + 2 * lineHeight.
    const float oneLine = static_cast<float>(m.ascender - m.descender);
    const int smallest = render::TextLayout::SmallestPixelSize(Size);
    const render::LineMetrics s = glyphs->Metrics(smallest);
    const float smallLine = static_cast<float>(s.ascender - s.descender);
    struct Case {
        std::string text;
        engine::Rect rect;
        std::vector<std::u32string> lines;
        bool smaller, cut;
        std::string why;
    };
    const std::vector<Case> cases = {
        {"a\nb\nc",
         {0, 0, 200, oneLine + 2 * static_cast<float>(m.lineHeight)},
         {U"a", U"b", U"c"},
         false,
         false,
         "three lines fit at the size asked for"},
        {"a\nb\nc",
         {0, 0, 200, oneLine + static_cast<float>(m.lineHeight)},
         {U"a", U"b", U"c"},
         true,
         false,
         "three lines in the height of two: smaller"},
        {"上一頁",
         {0, 0, 50, oneLine},
         {U"上一頁"},
         true,
         false,
         "a word two characters wide: one smaller line, not its first two characters"},
        {"你好",
         {0, 0, 200, oneLine - 4},
         {U"你好"},
         true,
         false,
         "a line taller than its rectangle: smaller"},
        {"一\n二\n三\n四\n五\n六\n七\n八\n九\n十",
         {0, 0, 200, smallLine + static_cast<float>(s.lineHeight)},
         {U"一", U"二…"},
         true,
         true,
         "at the smallest size, the lines that fit, the last with an ellipsis"},
        {"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
         {0, 0, 60, smallLine},
         {U"一二三四五…"},
         true,
         true,
         "the ellipsis takes the place of the last characters"},
    };
    for (const auto& c : cases) {
        const render::TextPlacement placement{c.rect, ui::TextAnchor::UpperLeft};
        EXPECT_EQ(Lines(c.text, placement), c.lines) << c.why;
        // Laid out again because Lines returns only the characters, not the size or whether the
        // text was cut.
        const auto arranged =
            render::TextLayout::Arrange(*glyphs, render::DecodeUtf8(c.text), Size, placement);
        EXPECT_EQ(arranged.cut, c.cut) << c.why;
        EXPECT_EQ(arranged.pixelSize < Size, c.smaller) << c.why;
        EXPECT_GE(arranged.pixelSize, smallest) << c.why;
    }
}

TEST_F(TextLayoutTest, ARectangleLowerThanALineStillShowsTheFirstLine) {
    // Four pixels are too low even for the smallest size, so shrinking goes to its limit and the
    // first line is kept regardless, its ellipsis standing for the b left out.
    const render::TextPlacement placement{{0, 0, 200, 4}, ui::TextAnchor::MiddleLeft};
    EXPECT_EQ(Lines("a\nb", placement), (std::vector<std::u32string>{U"a…"}));
    const auto arranged = render::TextLayout::Arrange(*glyphs, U"a\nb", Size, placement);
    EXPECT_TRUE(arranged.cut);
    EXPECT_EQ(arranged.pixelSize, render::TextLayout::SmallestPixelSize(Size));
}

TEST_F(TextLayoutTest, OverflowingTextsKeepTheirSizeAndEveryLine) {
    render::TextPlacement placement{{0, 0, 40, 10}, ui::TextAnchor::UpperLeft};
    placement.vertical = ui::VerticalWrapMode::Overflow;
    EXPECT_EQ(Lines("a\nb\nc", placement), (std::vector<std::u32string>{U"a", U"b", U"c"}));
    const auto arranged = render::TextLayout::Arrange(*glyphs, U"a\nb\nc", Size, placement);
    // Lines matches glyphs at whatever size was drawn, so it would not notice a shrunken text; the
    // size needs its own check.
    EXPECT_EQ(arranged.pixelSize, Size);
    EXPECT_FALSE(arranged.cut);
}
