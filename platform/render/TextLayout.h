#pragma once

#include <string_view>
#include <vector>

#include "engine/Transform.h"
#include "render/GlyphCache.h"
#include "ui/Text.h"

namespace render {

// A glyph placed on the screen: the pen's position on its baseline, in framebuffer pixels
// (origin at the bottom left, y up).
struct PlacedGlyph {
    const Glyph* glyph;
    int x;
    int baseline;
};

// How a text's lines sit in a rectangle.
struct TextPlacement {
    engine::Rect rect;
    ui::TextAnchor alignment = ui::TextAnchor::MiddleCenter;
    ui::HorizontalWrapMode horizontal = ui::HorizontalWrapMode::Wrap;
    ui::VerticalWrapMode vertical = ui::VerticalWrapMode::Truncate;
};

// A text laid out: its glyphs, the size they were laid out at, and whether anything of it is not
// shown whole (lines left out, or a line taller than the rectangle).
struct TextArrangement {
    std::vector<PlacedGlyph> glyphs;
    int pixelSize = 0;
    bool cut = false;
};

// Breaks text into lines and places its glyphs in a rectangle.
//
// A line feed starts a new line (a carriage return before it is dropped); other control
// characters take no room and draw nothing. With Wrap, a line that would be wider than the
// rectangle breaks at its last space (the spaces at the break are dropped) or between two
// characters where either is Chinese or Japanese (but not before closing punctuation such as
// "，" or "。", nor after opening punctuation), and a word wider than the rectangle breaks
// between its letters; with Overflow lines run on past the rectangle's sides.
//
// With Truncate, a text whose lines do not all fit in the rectangle's height is laid out at the
// largest smaller size at which they do, down to SmallestPixelSize; when they do not fit even
// there, it keeps the lines that fit (the first one always) and ends the last one kept with an
// ellipsis, so that a text never disappears and never loses a line without showing it. With
// Overflow all lines are kept at the size asked for. The lines kept are then aligned in the
// rectangle as one block: each line left, centred or right by its width without its trailing
// spaces, the block at the top, the middle or the bottom by the height from the first line's
// ascender to the last one's descender. Positions are whole pixels.
class TextLayout {
public:
    // The smallest size a text asked for at `pixelSize` is shrunk to: half of it, but no less
    // than 10 pixels (nor more than the size asked for).
    static int SmallestPixelSize(int pixelSize);

    static TextArrangement Arrange(GlyphCache& glyphs, std::u32string_view text, int pixelSize,
                                   const TextPlacement& placement);
};

}  // namespace render
