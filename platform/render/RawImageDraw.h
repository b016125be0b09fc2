#pragma once

#include <optional>

#include "engine/Transform.h"
#include "render/Framebuffer.h"

namespace ui {
class RawImage;
}

namespace render {

// Draws a raw image over `target`: its whole texture stretched over its rectangle and tinted by
// its colour, its alpha multiplied by `alpha`, kept inside `clip`. A render texture is read back
// as this frame's drawing of it (see WorldRenderer), so the cameras that target it draw first;
// where nothing can be drawn it reads as transparent black. Without a live texture the image
// shows its colour alone.
void DrawRawImage(const ui::RawImage& image, float alpha, const std::optional<engine::Rect>& clip,
                  Framebuffer& target);

}  // namespace render
