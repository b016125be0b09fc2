/*
 * Draws UI texts by blending the coverage of their glyphs into a framebuffer. Draw first works out
 * which pixels the text may touch, then has Arrange lay it out and passes each placed glyph to
 * DrawGlyph. Arrange goes through Ready, which looks for the font once and remembers the outcome.
 * A FontError during loading or layout ends in Fail, after which nothing more is drawn by this
 * object.
 */
#include "render/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/Engine.h"
#include "render/FontLibrary.h"
#include "render/FontLocator.h"
#include "render/Rasterizer2D.h"
#include "render/TextLayout.h"
#include "render/Utf8.h"

namespace render {
namespace {

// The first and one past the last pixel whose centre lies in [from, from + length), clipped to
// [0, size).
std::pair<int, int> Span(float from, float length, int size) {
    // Pixel p has its centre at p + 0.5. From 2.5 with length 3 the result is 2 to 5, so pixels 2,
    // 3 and 4, and a neighbour starting at 5.5 begins with pixel 5. Clamping comes before the
    // cast, so large values do not overflow an int.
    const float first = std::ceil(from - 0.5f);
    const float end = std::ceil(from + length - 0.5f);
    const auto clamp = [size](float v) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(size)));
    };
    return {clamp(first), clamp(end)};
}

// Coordinates below this bound can be rounded to an int with ample room left for adding advances.
constexpr float MaxCoordinate = 1e7f;

// Half-open on both axes: x1 and y1 are the first pixels outside.
struct PixelBox {
    int x0, x1, y0, y1;
};

void DrawGlyph(Framebuffer& target, const PlacedGlyph& placed, glm::vec4 color, const PixelBox& box) {
    const Glyph& g = *placed.glyph;
    // The bitmap's top row lies just below the baseline plus its top.
    const int left = placed.x + g.left;
    // Bitmap rows run downwards while y points up. With baseline 100, top 12 and height 15 the
    // glyph covers rows 111 down to 97, and row 111 reads bitmap row 0.
    const int topRow = placed.baseline + g.top - 1;
    const int x0 = std::max(left, box.x0), x1 = std::min(left + g.width, box.x1);
    const int y0 = std::max(topRow - g.height + 1, box.y0), y1 = std::min(topRow + 1, box.y1);
    for (int y = y0; y < y1; ++y) {
        auto row = target.Row(y);
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t coverage = g.Coverage(x - left, topRow - y);
            if (coverage == 0) continue;
            glm::vec4 c = color;
            c.a *= static_cast<float>(coverage) / 255.0f;
            Rasterizer2D::BlendPixel(row[static_cast<std::size_t>(x)], c);
        }
    }
}

}  // namespace

TextRasterizer& TextRasterizer::Of(engine::Engine& engine) {
    return engine.Static<TextRasterizer>();
}

// Failed is final: Ready does not try again, so the error is logged once. Resetting the cache also
// ends the life of its glyphs, so no arrangement made earlier may be used after this.
void TextRasterizer::Fail(const std::string& why) {
    _state = State::Failed;
    _glyphs.reset();
    base::Log::Error(fmt::format("Texts are not drawn: {}", why));
}

bool TextRasterizer::Ready() {
    // Success and failure are both remembered; the search below runs only on the first call.
    if (_state != State::NotLoaded) return _state == State::Ready;
    const std::optional<std::string> path = FontLocator::PathFromEnvironment();
    const FontLocator::Result found = FontLocator::Locate(path);
    if (!found.font) {
        Fail(found.error);
        return false;
    }
    try {
        FontFace face(FontLibrary::Create(), found.font->path, found.font->faceIndex);
        // The state changes only after the face has been opened and moved into the cache, so an
        // exception on the way leads to Fail and not to a half-ready object.
        _glyphs.emplace(std::move(face));
        _state = State::Ready;
        base::Log::Trace(
            fmt::format("Texts are drawn with {} from \"{}\"", _glyphs->Face().Name(), found.font->path));
    } catch (const FontError& e) {
        Fail(path ? fmt::format("{} (set by {})", e.what(), FontLocator::PathVariable) : e.what());
    }
    return _state == State::Ready;
}

std::optional<TextArrangement> TextRasterizer::Arrange(const ui::Text& text) {
    // The empty test comes first, so an empty text does not set off the search for a font.
    if (text.GetText().empty() || !Ready()) return std::nullopt;
    const engine::Transform& transform = text.GetTransform();
    const engine::Rect rect = transform.WorldRect();
    // Far off the screen (or not a number): nothing to see, and whole pixels would overflow.
    for (const float v : {rect.x, rect.y, rect.width, rect.height})
        if (!(std::abs(v) < MaxCoordinate)) return std::nullopt;
    const float scale = std::abs(transform.LossyScale().y);
    const float size = static_cast<float>(text.FontSize()) * scale;
    // Written as a negation so that a NaN is turned away too. A size under half a pixel would
    // round to 0; 0.5 itself gives 1.
    if (!(size >= 0.5f)) return std::nullopt;
    const int pixelSize =
        static_cast<int>(std::lround(std::min(size, static_cast<float>(GlyphCache::MaxPixelSize))));
    try {
        // Runs before the layout, because the arrangement returned points to glyphs obtained from
        // this cache.
        _glyphs->Trim();
        const std::u32string characters = DecodeUtf8(text.GetText());
        const TextPlacement placement{rect, text.Alignment(), text.HorizontalOverflow(),
                                      text.VerticalOverflow()};
        return TextLayout::Arrange(*_glyphs, characters, pixelSize, placement);
    } catch (const FontError& e) {
        Fail(e.what());
        return std::nullopt;
    }
}

void TextRasterizer::Draw(Framebuffer& target, const ui::Text& text, float alpha,
                          const std::optional<engine::Rect>& clip) {
    const glm::vec4 color{text.Color().r, text.Color().g, text.Color().b, text.Color().a * alpha};
    if (text.GetText().empty() || !(color.a > 0)) return;

    // What the text may cover: the clip, and its rectangle on the sides it does not overflow.
    const engine::Rect rect = text.GetTransform().WorldRect();
    for (const float v : {rect.x, rect.y, rect.width, rect.height})
        if (!(std::abs(v) < MaxCoordinate)) return;
    auto [x0, x1] = Span(rect.x, rect.width, target.Width());
    auto [y0, y1] = Span(rect.y, rect.height, target.Height());
    // An overflowing text may reach the whole width or height of the target; the clip below still
    // narrows it.
    if (text.HorizontalOverflow() == ui::HorizontalWrapMode::Overflow) x0 = 0, x1 = target.Width();
    if (text.VerticalOverflow() == ui::VerticalWrapMode::Overflow) y0 = 0, y1 = target.Height();
    if (clip) {
        const auto [cx0, cx1] = Span(clip->x, clip->width, target.Width());
        const auto [cy0, cy1] = Span(clip->y, clip->height, target.Height());
        x0 = std::max(x0, cx0), x1 = std::min(x1, cx1);
        y0 = std::max(y0, cy0), y1 = std::min(y1, cy1);
    }
    // Leaves before Arrange, so a text with no visible pixel costs no layout and does not load the
    // font.
    if (x0 >= x1 || y0 >= y1) return;

    const std::optional<TextArrangement> arranged = Arrange(text);
    if (!arranged) return;
    const PixelBox box{x0, x1, y0, y1};
    for (const PlacedGlyph& g : arranged->glyphs) DrawGlyph(target, g, color, box);
}

}  // namespace render
