#pragma once

#include <optional>

#include "engine/Transform.h"
#include "render/Framebuffer.h"
#include "render/GlyphCache.h"
#include "render/TextLayout.h"
#include "ui/Text.h"

namespace engine {
class Engine;
}

namespace render {

// Draws UI texts on a framebuffer with FreeType, one per engine. The font (see FontLocator) is
// looked for when the first text is drawn; when there is none, or it cannot be opened, one error
// line says why and texts draw nothing from then on.
//
// A text is laid out in its transform's world rectangle (see TextLayout) at its font size times
// the transform's vertical scale, in its colour, its alpha multiplied by `alpha`. It is clipped to
// `clip` when given and to its rectangle's sides unless it overflows them (left and right with
// horizontal overflow, top and bottom with vertical overflow).
class TextRasterizer {
public:
    // The rasterizer of `engine` (made on first use, one of its statics).
    static TextRasterizer& Of(engine::Engine& engine);

    TextRasterizer() = default;
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    void Draw(Framebuffer& target, const ui::Text& text, float alpha,
              const std::optional<engine::Rect>& clip);
    // How `text` is laid out where it stands now (what Draw draws, before clipping); none when it
    // has nothing to lay out (no text, no size, far off the screen, or no font).
    std::optional<TextArrangement> Arrange(const ui::Text& text);

    // Whether texts can be drawn: finds and opens the font the first time it is asked.
    bool Ready();
    // The glyphs rendered so far; null until a font is open.
    GlyphCache* Glyphs() { return _glyphs ? &*_glyphs : nullptr; }

private:
    void Fail(const std::string& why);

    enum class State { NotLoaded, Ready, Failed };
    State _state = State::NotLoaded;
    std::optional<GlyphCache> _glyphs;
};

}  // namespace render
