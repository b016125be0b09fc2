#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "render/FontLibrary.h"

namespace render {

// One character of a font at one pixel size, rendered: its coverage (0..255 a pixel, rows from
// the top) and where it sits relative to the pen on the baseline (y up).
struct Glyph {
    int width = 0;
    int height = 0;
    // From the pen to the bitmap's left column, and from the baseline up to its top row.
    int left = 0;
    int top = 0;
    // How far the pen moves on, in whole pixels.
    int advance = 0;
    // The font has no glyph for the character: this is its missing-glyph box.
    bool missing = false;
    std::vector<std::uint8_t> coverage;

    std::uint8_t Coverage(int x, int y) const {
        return coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)];
    }
};

// The vertical measures of a font at one pixel size, in whole pixels, y up from the baseline.
struct LineMetrics {
    int ascender = 0;
    // Below the baseline: zero or negative.
    int descender = 0;
    // From one baseline to the next.
    int lineHeight = 0;
};

// Glyphs of one face, rendered the first time a (pixel size, character) is asked for and kept.
// A character the font lacks is drawn as the font's missing-glyph box. Past a budget of bytes the
// cache starts afresh at the next Trim, so a text drawn at many sizes cannot make it grow without
// end.
class GlyphCache {
public:
    // Pixel sizes are kept to 1..MaxPixelSize.
    static constexpr int MaxPixelSize = 1024;
    static constexpr std::size_t ByteBudget = 32u << 20;

    explicit GlyphCache(FontFace face);

    // The glyph, rendered now when this is the first time. The reference stays valid until
    // Trim or Clear.
    const Glyph& Get(int pixelSize, char32_t character);
    LineMetrics Metrics(int pixelSize);

    // Glyph bitmaps rendered since the cache was made.
    long RenderedCount() const { return _renderedCount; }
    std::size_t GlyphCount() const { return _glyphs.size(); }
    std::size_t Bytes() const { return _bytes; }
    // Empties the cache when it holds more than the byte budget.
    void Trim();
    void Clear();

    const FontFace& Face() const { return _face; }

private:
    void UseSize(int pixelSize);
    Glyph Render(char32_t character);

    FontFace _face;
    int _currentSize = 0;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::unordered_map<int, LineMetrics> _metrics;
    std::size_t _bytes = 0;
    long _renderedCount = 0;
};

}  // namespace render
