#include "render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace render {
namespace {

struct Item {
    char32_t character;
    const Glyph* glyph;
};

struct Line {
    std::size_t begin, end;
    int width;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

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
    if (begin == end) {
        lines.push_back({begin, end, 0});
        return;
    }
    std::size_t start = begin;
    while (start < end) {
        int width = 0;
        std::size_t i = start, breakAt = start;
        for (; i < end; ++i) {
            if (i > start && CanBreakBefore(items, i)) breakAt = i;
            const int advance = Advance(items[i]);
            // Spaces hang past the edge; anything else that does not fit starts a new line.
            if (wrap && i > start && !IsSpace(items[i].character) &&
                static_cast<float>(width + advance) > maxWidth)
                break;
            width += advance;
        }
        std::size_t stop = i;
        if (i < end && breakAt > start) stop = breakAt;
        lines.push_back(Trimmed(items, start, stop));
        start = stop;
        while (start < end && IsSpace(items[start].character)) ++start;
    }
}

int Column(ui::TextAnchor a) {
    return static_cast<int>(a) % 3;
}

int Row(ui::TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

std::vector<PlacedGlyph> TextLayout::Arrange(GlyphCache& glyphs, std::u32string_view text, int pixelSize,
                                             const TextPlacement& placement) {
    std::vector<Item> items;
    items.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
        const bool drawn = c != U'\n' && (!IsControl(c) || c == U'\t');
        items.push_back(
            {c == U'\t' ? U' ' : c, drawn ? &glyphs.Get(pixelSize, c == U'\t' ? U' ' : c) : nullptr});
    }
    if (items.empty()) return {};

    const engine::Rect& rect = placement.rect;
    const bool wrap = placement.horizontal == ui::HorizontalWrapMode::Wrap;
    std::vector<Line> lines;
    std::size_t paragraph = 0;
    for (std::size_t i = 0; i <= items.size(); ++i) {
        if (i < items.size() && items[i].character != U'\n') continue;
        BreakParagraph(items, paragraph, i, wrap, rect.width, lines);
        paragraph = i + 1;
    }

    const LineMetrics metrics = glyphs.Metrics(pixelSize);
    const auto blockHeight = [&](std::size_t count) {
        return static_cast<int>(count - 1) * metrics.lineHeight + metrics.ascender - metrics.descender;
    };
    if (placement.vertical == ui::VerticalWrapMode::Truncate) {
        std::size_t kept = 0;
        while (kept < lines.size() && static_cast<float>(blockHeight(kept + 1)) <= rect.height + 0.5f) ++kept;
        lines.resize(kept);
    }
    if (lines.empty()) return {};

    const float height = static_cast<float>(blockHeight(lines.size()));
    float top = rect.y + rect.height;
    if (Row(placement.alignment) == 1) top = rect.y + (rect.height + height) / 2;
    if (Row(placement.alignment) == 2) top = rect.y + height;
    const int firstBaseline = static_cast<int>(std::lround(top)) - metrics.ascender;

    std::vector<PlacedGlyph> placed;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float left = rect.x;
        if (Column(placement.alignment) == 1)
            left = rect.x + (rect.width - static_cast<float>(line.width)) / 2;
        if (Column(placement.alignment) == 2) left = rect.x + rect.width - static_cast<float>(line.width);
        int x = static_cast<int>(std::lround(left));
        const int baseline = firstBaseline - static_cast<int>(l) * metrics.lineHeight;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (!items[i].glyph) continue;
            placed.push_back({items[i].glyph, x, baseline});
            x += items[i].glyph->advance;
        }
    }
    return placed;
}

}  // namespace render
