/*
 * Renders glyphs from one font face on demand and keeps their coverage, keyed by pixel size and
 * character. Get and Metrics both clamp the size, look in their own map and, on a miss, set the
 * face to that size before reading from it. Trim empties the glyph map when its estimated bytes
 * exceed the budget. References returned by Get end with Clear, so Trim belongs where none is in
 * use.
 */
#include "render/GlyphCache.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace render {
namespace {

int Clamp(int pixelSize) {
    return std::clamp(pixelSize, 1, GlyphCache::MaxPixelSize);
}

// 26.6 fixed point to whole pixels, rounded.
int Pixels(FT_Pos value) {
    // Adding 32, half a pixel, before the shift rounds halves upwards: 96 (1.5 pixels) gives 2 and
    // -96 gives -1.
    return static_cast<int>((value + 32) >> 6);
}

// The size fills the upper 32 bits and the character the lower, so pairs cannot collide: size 16
// with 'A' (0x41) gives 0x1000000041.
std::uint64_t Key(int pixelSize, char32_t character) {
    return (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint64_t>(character);
}

// The coverage of a rendered bitmap, rows from the top.
std::vector<std::uint8_t> Coverage(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Glyphs without ink, such as a space, end here with no coverage.
    if (out.empty() || !bitmap.buffer) return out;
    const int pitch = bitmap.pitch;
    for (int y = 0; y < height; ++y) {
        // A negative pitch stores the rows from the bottom up.
        const int sourceRow = pitch >= 0 ? y : height - 1 - y;
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(sourceRow) * std::abs(pitch);
        std::uint8_t* dst = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x) {
            switch (bitmap.pixel_mode) {
                case FT_PIXEL_MODE_MONO:
                    // Eight pixels share a byte, the leftmost in the highest bit: x = 10 reads
                    // byte 1 with mask 0x20.
                    dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
                    break;
                case FT_PIXEL_MODE_BGRA:
                    // Of a colour glyph only the alpha byte is kept.
                    dst[x] = row[x * 4 + 3];
                    break;
                case FT_PIXEL_MODE_GRAY: {
                    // Scales the bitmap's grey range to 0..255; with 256 greys the values stay the
                    // same. The minimum of 1 prevents a division by zero.
                    const int levels = std::max(bitmap.num_grays - 1, 1);
                    dst[x] = static_cast<std::uint8_t>(row[x] * 255 / levels);
                    break;
                }
                default:
                    dst[x] = 0;
            }
        }
    }
    return out;
}

}  // namespace

GlyphCache::GlyphCache(FontFace face) : _face(std::move(face)) {}

void GlyphCache::UseSize(int pixelSize) {
    if (_currentSize == pixelSize) return;
    if (const FT_Error error = FT_Set_Pixel_Sizes(_face.Handle(), 0, static_cast<FT_UInt>(pixelSize)))
        throw FontError("the font cannot be set to " + std::to_string(pixelSize) +
                        " pixels: " + FreeTypeErrorText(error));
    // Recorded only after success, so a size that failed is tried again next time.
    _currentSize = pixelSize;
}

const Glyph& GlyphCache::Get(int pixelSize, char32_t character) {
    pixelSize = Clamp(pixelSize);
    const std::uint64_t key = Key(pixelSize, character);
    if (const auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    // Render uses whatever size the face has, so this must come first. If it throws, nothing is
    // cached.
    UseSize(pixelSize);
    Glyph glyph = Render(character);
    _bytes += glyph.coverage.size() + sizeof(Glyph);
    ++_renderedCount;
    return _glyphs.emplace(key, std::move(glyph)).first->second;
}

// Failures do not throw: the glyph comes back with empty coverage and zero advance, and Get caches
// it like any other.
Glyph GlyphCache::Render(char32_t character) {
    FT_Face face = _face.Handle();
    Glyph glyph;
    FT_UInt index = FT_Get_Char_Index(face, character);
    glyph.missing = index == 0;
    // Glyph 0 is the font's missing-glyph box; a glyph that fails to load falls back to it.
    if (index != 0 && FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) index = 0, glyph.missing = true;
    if (index == 0 && FT_Load_Glyph(face, 0, FT_LOAD_DEFAULT) != 0) return glyph;
    FT_GlyphSlot slot = face->glyph;
    // Glyphs that load as bitmaps need no rasterising; outlines are rendered into the slot, which
    // the next load overwrites, so the coverage is copied out.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return glyph;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.height = static_cast<int>(slot->bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = Pixels(slot->advance.x);
    glyph.coverage = Coverage(slot->bitmap);
    return glyph;
}

LineMetrics GlyphCache::Metrics(int pixelSize) {
    pixelSize = Clamp(pixelSize);
    if (const auto it = _metrics.find(pixelSize); it != _metrics.end()) return it->second;
    UseSize(pixelSize);
    const FT_Size_Metrics& m = _face.Handle()->size->metrics;
    // The descender is negative below the baseline; a positive one is taken as 0.
    LineMetrics metrics{Pixels(m.ascender), std::min(Pixels(m.descender), 0), Pixels(m.height)};
    // Keeps lines from overlapping when the font's height is too small: ascender 12, descender -4
    // and height 14 give 16.
    metrics.lineHeight = std::max(metrics.lineHeight, metrics.ascender - metrics.descender);
    metrics.lineHeight = std::max(metrics.lineHeight, 1);
    return _metrics.emplace(pixelSize, metrics).first->second;
}

void GlyphCache::Trim() {
    // Eviction is all or nothing; no record is kept of which glyphs were used last.
    if (_bytes > ByteBudget) Clear();
}

void GlyphCache::Clear() {
    // The line metrics stay, since they remain valid for the face and are not counted in _bytes.
    _glyphs.clear();
    _bytes = 0;
}

}  // namespace render
