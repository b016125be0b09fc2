/*
 * Breaks a text into lines and gives each drawn glyph a pen position in whole pixels. Break turns
 * characters into items and passes each paragraph to BreakParagraph, which records lines as ranges
 * of item indices. Arrange repeats this at smaller sizes when a truncated text is too tall, and
 * cuts lines only when the smallest size does not help. Positions are worked out last, because
 * alignment needs the final number of lines and their widths.
 */
#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace render {
namespace {

// One character and its glyph; a null glyph takes no room and is skipped when glyphs are placed.
struct Item {
    char32_t character;
    const Glyph* glyph;
};

// A half-open range of items and the sum of their advances in pixels. For a line cut short the
// width also counts the ellipsis, which is not among the items.
struct Line {
    std::size_t begin, end;
    int width;
};

// The no-break space U+00A0 is not in this list, so it gives no break between two Latin words.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Tab counts as a control character here, so Break makes an exception for it.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// Characters written without spaces between words, where a line may break between any two.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

// Punctuation that must not start a line.
bool IsClosing(char32_t c) {
    static constexpr std::u32string_view closing =
        U"，。、；：！？）」』】〕〉》”’…・ー～,.;:!?)]}%\u00B7\u2014\u2025\uFF0E\uFF61\uFF64";
    return closing.find(c) != std::u32string_view::npos;
}

// Punctuation that must not end a line.
bool IsOpening(char32_t c) {
    static constexpr std::u32string_view opening = U"（「『【〔〈《“‘([{";
    return opening.find(c) != std::u32string_view::npos;
}

// Needs i of at least 1, as it looks at the item before. The tests go in order: a run of spaces is
// never split, so "a  b" can break only before the b, and a break after a space is allowed
// whatever follows.
bool CanBreakBefore(const std::vector<Item>& items, std::size_t i) {
    const char32_t before = items[i - 1].character, at = items[i].character;
    if (IsSpace(at)) return false;
    if (IsSpace(before)) return true;
    if (!IsIdeographic(before) && !IsIdeographic(at)) return false;
    return !IsClosing(at) && !IsOpening(before);
}

int Advance(const Item& item) {
    return item.glyph ? item.glyph->advance : 0;
}

// [begin, end) without its trailing spaces.
Line Trimmed(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(items[end - 1].character)) --end;
    int width = 0;
    for (std::size_t i = begin; i < end; ++i) width += Advance(items[i]);
    return {begin, end, width};
}

// The lines of one paragraph (no line feeds in it) appended to `lines`.
void BreakParagraph(const std::vector<Item>& items, std::size_t begin, std::size_t end, bool wrap,
                    float maxWidth, std::vector<Line>& lines) {
    // An empty paragraph still makes a line, so blank lines keep their height: "a", two line feeds
    // and "b" give three lines.
    if (begin == end) {
        lines.push_back({begin, end, 0});
        return;
    }
    std::size_t start = begin;
    while (start < end) {
        int width = 0;
        std::size_t i = start, breakAt = start;
        for (; i < end; ++i) {
            // Remembers the latest place to break. With advances of 4 and a width of 18, "aa bb"
            // overflows at the second b (16 + 4), so the line goes back to index 3: it is "aa", 8
            // wide, and "bb" starts the next. The first item of a line is taken even when it is
            // too wide, which keeps the loop moving.
            if (i > start && CanBreakBefore(items, i)) breakAt = i;
            const int advance = Advance(items[i]);
            // Spaces hang past the edge; anything else that does not fit starts a new line.
            if (wrap && i > start && !IsSpace(items[i].character) &&
                static_cast<float>(width + advance) > maxWidth)
                break;
            width += advance;
        }
        std::size_t stop = i;
        // Without a place to break since the start of the line, the word is split at the item that
        // did not fit.
        if (i < end && breakAt > start) stop = breakAt;
        lines.push_back(Trimmed(items, start, stop));
        start = stop;
        while (start < end && IsSpace(items[start].character)) ++start;
    }
}

// Column and Row rely on the anchors being numbered row by row from the top left, three to a row:
// 5 gives column 2 (right) and row 1 (middle).
int Column(ui::TextAnchor a) {
    return static_cast<int>(a) % 3;
}

int Row(ui::TextAnchor a) {
    return static_cast<int>(a) / 3;
}

// A text broken into lines at one pixel size.
struct Broken {
    std::vector<Item> items;
    std::vector<Line> lines;
    LineMetrics metrics;

    // Expects a count of at least 1. The descender is negative below the baseline, so subtracting
    // it adds height: three lines with line height 20, ascender 15 and descender -5 take 40 + 15 +
    // 5 = 60.
    int BlockHeight(std::size_t count) const {
        return static_cast<int>(count - 1) * metrics.lineHeight + metrics.ascender - metrics.descender;
    }
    // How many lines, from the first, fit whole in `height`.
    std::size_t Fitting(float height) const {
        // Half a pixel of slack absorbs fractional rectangles: a block of 60 still fits in a
        // height of 59.5.
        std::size_t kept = 0;
        while (kept < lines.size() && static_cast<float>(BlockHeight(kept + 1)) <= height + 0.5f) ++kept;
        return kept;
    }
};

Broken Break(GlyphCache& glyphs, std::u32string_view text, int pixelSize, const TextPlacement& placement) {
    Broken b;
    b.items.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
        // A line feed stays among the items without a glyph, because the loop below finds the
        // paragraphs by it. A tab is laid out as a single space.
        const bool drawn = c != U'\n' && (!IsControl(c) || c == U'\t');
        b.items.push_back(
            {c == U'\t' ? U' ' : c, drawn ? &glyphs.Get(pixelSize, c == U'\t' ? U' ' : c) : nullptr});
    }
    b.metrics = glyphs.Metrics(pixelSize);
    if (b.items.empty()) return b;
    const bool wrap = placement.horizontal == ui::HorizontalWrapMode::Wrap;
    std::size_t paragraph = 0;
    // Runs one step past the last item, so that the final paragraph is broken too although no line
    // feed ends it.
    for (std::size_t i = 0; i <= b.items.size(); ++i) {
        if (i < b.items.size() && b.items[i].character != U'\n') continue;
        BreakParagraph(b.items, paragraph, i, wrap, placement.rect.width, b.lines);
        paragraph = i + 1;
    }
    return b;
}

// The glyphs of an ellipsis at `pixelSize`: "…", or three full stops where the font lacks it.
std::vector<const Glyph*> Ellipsis(GlyphCache& glyphs, int pixelSize) {
    const Glyph& one = glyphs.Get(pixelSize, U'\u2026');
    if (!one.missing) return {&one};
    const Glyph& stop = glyphs.Get(pixelSize, U'.');
    return {&stop, &stop, &stop};
}

}  // namespace

int TextLayout::SmallestPixelSize(int pixelSize) {
    // For example 40 gives 20, 15 gives 10 and 8 stays 8.
    return std::min(pixelSize, std::max(10, (pixelSize + 1) / 2));
}

TextArrangement TextLayout::Arrange(GlyphCache& glyphs, std::u32string_view text, int pixelSize,
                                    const TextPlacement& placement) {
    TextArrangement result;
    result.pixelSize = pixelSize;
    const engine::Rect& rect = placement.rect;
    const bool truncate = placement.vertical == ui::VerticalWrapMode::Truncate;
    Broken b = Break(glyphs, text, pixelSize, placement);
    if (b.items.empty()) return result;

    std::vector<const Glyph*> ellipsis;
    if (truncate && b.Fitting(rect.height) < b.lines.size()) {
        // The largest size at which every line fits, found by halving the range of sizes.
        const int smallest = SmallestPixelSize(pixelSize);
        // The full size is known not to fit, so the search ends one below it. For 40 it covers 20
        // to 39 and tries 29 first. When the size cannot shrink the range is empty, found stays 0
        // and the smallest size is used.
        int low = smallest, high = pixelSize - 1, found = 0;
        while (low <= high) {
            const int mid = (low + high) / 2;
            const Broken trial = Break(glyphs, text, mid, placement);
            if (trial.Fitting(rect.height) == trial.lines.size()) {
                found = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        result.pixelSize = found > 0 ? found : smallest;
        b = Break(glyphs, text, result.pixelSize, placement);
        const std::size_t kept = std::max<std::size_t>(1, b.Fitting(rect.height));
        if (kept < b.lines.size()) {
            // The last line kept ends with an ellipsis, characters giving way to it at its end.
            result.cut = true;
            b.lines.resize(kept);
            ellipsis = Ellipsis(glyphs, result.pixelSize);
            int room = 0;
            for (const Glyph* g : ellipsis) room += g->advance;
            Line& last = b.lines.back();
            // Trimming again after each item dropped puts the ellipsis right behind a word, not
            // behind a space. The line may end up empty, and then the ellipsis stands alone even
            // if it is wider than the rectangle.
            while (last.end > last.begin && static_cast<float>(last.width + room) > rect.width) {
                --last.end;
                last = Trimmed(b.items, last.begin, last.end);
            }
            // Counted in the width so that centred and right-aligned lines make room for the
            // ellipsis.
            last.width += room;
        }
        // True only when not even the first line fits and it was kept all the same.
        if (static_cast<float>(b.BlockHeight(kept)) > rect.height + 0.5f) result.cut = true;
    }

    const LineMetrics& metrics = b.metrics;
    const float height = static_cast<float>(b.BlockHeight(b.lines.size()));
    float top = rect.y + rect.height;
    // The top edge of the block with y pointing up: a block of 60 in a rectangle from 0 to 100
    // gets its top at 80 and covers 20 to 80.
    if (Row(placement.alignment) == 1) top = rect.y + (rect.height + height) / 2;
    if (Row(placement.alignment) == 2) top = rect.y + height;
    // Rounded once for the whole block; the other baselines follow in whole line heights, so the
    // spacing stays even.
    const int firstBaseline = static_cast<int>(std::lround(top)) - metrics.ascender;

    for (std::size_t l = 0; l < b.lines.size(); ++l) {
        const Line& line = b.lines[l];
        float left = rect.x;
        if (Column(placement.alignment) == 1)
            left = rect.x + (rect.width - static_cast<float>(line.width)) / 2;
        if (Column(placement.alignment) == 2) left = rect.x + rect.width - static_cast<float>(line.width);
        int x = static_cast<int>(std::lround(left));
        const int baseline = firstBaseline - static_cast<int>(l) * metrics.lineHeight;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!b.items[i].glyph) continue;
            result.glyphs.push_back({b.items[i].glyph, x, baseline});
            x += b.items[i].glyph->advance;
        }
        if (l + 1 == b.lines.size())
            for (const Glyph* g : ellipsis) {
                result.glyphs.push_back({g, x, baseline});
                x += g->advance;
            }
    }
    return result;
}

}  // namespace render
